#pragma once

#include "framework/core/CString.h"

class CWnd;

// The system's file dialog of the document commands (the backend's: qt/FileNamePromptQt.cpp,
// win32/FileNamePromptWin32.cpp): shows strTitle, starts from rName and puts the chosen path
// there. bOpen: an existing file to open; otherwise a name to save under. It offers only
// "All Files (*.*)" (string AFX_IDS_ALLFILTER) and adds no extension. FALSE when the user
// cancels. pOwner is the window it is modal to, or nullptr.
BOOL PromptForFileName(CWnd* pOwner, CString& rName, const CString& strTitle, BOOL bOpen);

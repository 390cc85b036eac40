#pragma once

#include <string>

class CDialog;
class CQuillmarkMainFrame;
class CString;

// The rules the program's windows keep whatever the user does, checked by the random-use run
// after every action. Each check returns what is wrong, or nothing.

// A running modal dialog, as the run watches it.
struct DialogWatch {
    CDialog* pDialog;
    int nPatience;  // actions the user still spends in it before ending it
    bool bLookedAt = false;
    bool bPasteEnabled = false;  // "&Paste..." of the Data Members dialog was seen enabled
};

// The rules of the dialog's template: "&Create Files" of Create Class is enabled exactly when
// both names are non-empty, and "&Default Constructor" is greyed exactly while the options
// hold an MFC kind, and checked while greyed; the options dialog's OK is disabled only without
// a schema; the Data Members buttons follow the selection, and "&Paste..." starts disabled and
// stays enabled once enabled; the member editor's OK is enabled only with a name and a type.
std::string CheckDialog(DialogWatch& watch);

// At most one help window exists, and a shown one is the main frame's; the main window's
// title is "C++ Quillmark", with " - [frame title]" while the active document frame is
// maximised and " - document title" while it is not; every window of a document shows the
// same templates; "&Save" is enabled exactly when the active document is modified.
// REQUIRES: the command states are up to date.
std::string CheckShell(CQuillmarkMainFrame& frame);

// Whether strText is a message the program shows: its own texts, the framework's file
// messages and questions. Anything else (a failure's bare text) is a fault.
bool IsKnownMessage(const CString& strText);

// Whether strText is the question before a file that is plainly no template document opens.
bool IsTemplateDocumentDoubt(const CString& strText);

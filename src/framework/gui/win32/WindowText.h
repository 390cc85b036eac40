#pragma once

#include "framework/core/CString.h"
#include "framework/gui/win32/Win32Handles.h"

// The texts of windows as the framework gives and takes them: UTF-8 inside, wide for the
// system. A text the program set comes back byte for byte while the window still shows it,
// whatever its encoding and line ends; bytes that are not UTF-8 show as Windows-1252. A
// multi-line edit shows a lone CR or LF as a line break too, and gives line breaks back as
// CR LF. A single-line edit whose text the program sets has its caret after the text.
namespace WindowText {

void Set(HWND hWnd, const CString& strText);
CString Get(HWND hWnd);

// Forgets what the program set in hWnd, a window about to be destroyed.
void Forget(HWND hWnd);

// TRUE while Set changes hWnd's text: its change notification is the program's, not the
// user's.
BOOL IsProgramChange(HWND hWnd);

}  // namespace WindowText

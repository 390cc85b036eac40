#pragma once

#include "framework/gui/CWnd.h"

// A single-line or multi-line edit box of a dialog.
class CEdit : public CWnd {
public:
    // Length in bytes of line nLine (counting from 0); -1 means the line holding the caret.
    // A single-line edit has one line: its whole text. 0 for a line that does not exist.
    int GetLineLength(int nLine = -1) const;

    // Shows strText as SetWindowText does (a change of the program's, which notifies nobody),
    // but changes only the part that differs from the text shown: the caret, the selection
    // and the lines in view stay with the text around them, as when the user types
    // elsewhere in the box. A multi-line edit's way; a single-line edit takes strText as
    // SetWindowText takes it.
    void UpdateText(const CString& strText);
};

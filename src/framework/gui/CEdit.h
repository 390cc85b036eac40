#pragma once

#include "framework/gui/CWnd.h"

// A single-line or multi-line edit box of a dialog.
class CEdit : public CWnd {
public:
    // Length in bytes of line nLine (counting from 0); -1 means the line holding the caret.
    // A single-line edit has one line: its whole text. 0 for a line that does not exist.
    int GetLineLength(int nLine = -1) const;
};

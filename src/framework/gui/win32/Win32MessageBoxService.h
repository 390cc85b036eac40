#pragma once

#include "framework/core/MessageBoxService.h"

// The desktop program's message boxes on Windows: the system's, titled with the program's name
// (string AFX_IDS_APP_TITLE), modal to the active window (the innermost running modal dialog,
// else the main window).
class Win32MessageBoxService final : public MessageBoxService {
public:
    int Show(const CString& strText, UINT nType) override;
    void Beep() override;
};

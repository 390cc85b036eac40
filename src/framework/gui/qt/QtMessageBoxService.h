#pragma once

#include "framework/core/MessageBoxService.h"

// The desktop program's message boxes: application-modal Qt message boxes titled with the
// program's name (string AFX_IDS_APP_TITLE), in the dialog colours, over the active window.
class QtMessageBoxService final : public MessageBoxService {
public:
    int Show(const CString& strText, UINT nType) override;
    void Beep() override;
};

#pragma once

#include "framework/gui/CWnd.h"

// A push button, check box or radio button of a dialog.
class CButton : public CWnd {
public:
    // BST_CHECKED or BST_UNCHECKED; push buttons are always unchecked.
    int GetCheck() const;
    // Sets the check state as the program's change: no BN_CLICKED, and the other radio
    // buttons of a group keep their states.
    void SetCheck(int nCheck);
};

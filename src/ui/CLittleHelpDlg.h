#pragma once

#include "framework/gui/CDialog.h"

// WM_HELPDLG_CLOSED: the help window tells its owner it has closed (both parameters 0).
inline constexpr UINT WM_HELPDLG_CLOSED = WM_USER + 50;

// "The Little Help" (template 107): a modeless window, shown as soon as it is constructed and
// centred over its owner. Every way of closing it ("Thank You", Enter, Escape, the close box)
// hides it and posts WM_HELPDLG_CLOSED to the owner, which then deletes it.
class CLittleHelpDlg : public CDialog {
public:
    // pOwner must outlive the window or be gone with it.
    explicit CLittleHelpDlg(CWnd* pOwner);

    void OnClose() override;

    CWnd* m_pOwner;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void NotifyOwner();
};

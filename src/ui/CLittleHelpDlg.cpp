#include "ui/CLittleHelpDlg.h"

#include "resources/ResourceIds.h"

CLittleHelpDlg::CLittleHelpDlg(CWnd* pOwner) : m_pOwner(pOwner) { Create(IDD_LITTLE_HELP, pOwner); }

BOOL CLittleHelpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CLittleHelpDlg::OnOK() {
    NotifyOwner();
    CDialog::OnOK();
}

void CLittleHelpDlg::OnCancel() {
    NotifyOwner();
    CDialog::OnCancel();
}

// The framework's close handling cancels the dialog, which notifies a second time; the owner
// finds the window gone by then and does nothing more.
void CLittleHelpDlg::OnClose() {
    NotifyOwner();
    CDialog::OnClose();
}

void CLittleHelpDlg::NotifyOwner() {
    if (m_pOwner) m_pOwner->PostMessage(WM_HELPDLG_CLOSED, 0, 0);
}

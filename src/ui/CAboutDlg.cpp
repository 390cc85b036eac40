/*
 * Fills the About box's version text from the string table and centres the box.
 */
#include "ui/CAboutDlg.h"

#include "framework/gui/CDataExchange.h"
#include "resources/ResourceIds.h"

CAboutDlg::CAboutDlg(CWnd* pParentWnd) : CDialog(IDD_ABOUTBOX, pParentWnd) {}

BOOL CAboutDlg::OnInitDialog() {
    // Must come before the base call, whose data transfer copies m_strVersion into the control.
    m_strVersion.LoadString(IDS_VERSION);
    if (!CDialog::OnInitDialog()) return FALSE;
    CenterWindow();
    return TRUE;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VERSION, m_strVersion);
}

#include "ui/CAboutDlg.h"

#include "framework/gui/CDataExchange.h"

namespace {

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDS_VERSION = 61220;
constexpr int IDC_VERSION = 1037;

}  // namespace

CAboutDlg::CAboutDlg(CWnd* pParentWnd) : CDialog(IDD_ABOUTBOX, pParentWnd) {}

BOOL CAboutDlg::OnInitDialog() {
    m_strVersion.LoadString(IDS_VERSION);
    if (!CDialog::OnInitDialog()) return FALSE;
    CenterWindow();
    return TRUE;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VERSION, m_strVersion);
}

/*
 * Exchanges a CodeStyle record with the controls and lets OK close the dialog only when
 * FindStyleFault reports nothing. A refused attempt has already stored the rejected values in
 * m_style, so the record counts only after IDOK.
 */
#include "ui/CCodeStyleDlg.h"

#include "framework/gui/CDataExchange.h"
#include "generation/StyleRules.h"
#include "resources/ResourceIds.h"

CCodeStyleDlg::CCodeStyleDlg(CWnd* pParentWnd) : CDialog(IDD_CODE_STYLE, pParentWnd) {}

void CCodeStyleDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRAGMA_ONCE, m_chkPragmaOnce);
    DDX_Control(pDX, IDC_NAMESPACE, m_editNamespace);
    DDX_Control(pDX, IDC_DEFAULTED, m_chkDefaulted);
    DDX_Control(pDX, IDC_HEADER_EXTENSION, m_comboHeaderExtension);
    DDX_Control(pDX, IDC_SOURCE_EXTENSION, m_comboSourceExtension);
    DDX_Check(pDX, IDC_PRAGMA_ONCE, m_style.m_bPragmaOnce);
    DDX_Text(pDX, IDC_NAMESPACE, m_style.m_strNamespace);
    DDX_Check(pDX, IDC_DEFAULTED, m_style.m_bDefaulted);
    // The field's text, not the first item it begins (DDX_CBString): ".c" is no ".cpp".
    DDX_Text(pDX, IDC_HEADER_EXTENSION, m_style.m_strHeaderExtension);
    DDX_Text(pDX, IDC_SOURCE_EXTENSION, m_style.m_strSourceExtension);
}

BOOL CCodeStyleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CCodeStyleDlg::OnOK() {
    // The check reads m_style, not the controls, so the transfer must come first; otherwise the
    // values from before the user's edits would be judged.
    UpdateData(TRUE);
    const std::optional<StyleFault> fault = FindStyleFault(m_style);
    if (!fault) {
        CDialog::OnOK();
        return;
    }
    AfxMessageBox(CString(fault->strProblem));
    // One fault is reported per attempt. Once it is corrected, the next OK checks the whole style
    // again and may stop at another field.
    switch (fault->field) {
        case StyleFault::Field::kNamespace:
            GotoDlgCtrl(&m_editNamespace);
            break;
        case StyleFault::Field::kHeaderExtension:
            GotoDlgCtrl(&m_comboHeaderExtension);
            break;
        case StyleFault::Field::kSourceExtension:
            GotoDlgCtrl(&m_comboSourceExtension);
            break;
    }
}

#pragma once

#include "framework/gui/CButton.h"
#include "framework/gui/CComboBox.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CEdit.h"
#include "model/CodeStyle.h"

// The Code Style dialog (template 111): "#pragma once", the namespace, defaulted special
// members and the two extensions, on the working copy m_style, which the caller fills before
// DoModal and reads back after IDOK. The extension boxes offer the usual extensions and take
// any other; their texts are kept as typed, letter case included.
//
// It opens centred over its owner, the focus on the first choice. OK refuses a style the
// generation would not take (FindStyleFault): the message says what is wrong, the focus goes
// to that field and the dialog stays open.
class CCodeStyleDlg : public CDialog {
public:
    // pParentWnd becomes the owner; nullptr: the active window.
    explicit CCodeStyleDlg(CWnd* pParentWnd = nullptr);

    CodeStyle m_style;

    CButton m_chkPragmaOnce;
    CEdit m_editNamespace;
    CButton m_chkDefaulted;
    CComboBox m_comboHeaderExtension;
    CComboBox m_comboSourceExtension;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

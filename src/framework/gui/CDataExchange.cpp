#include "framework/gui/CDataExchange.h"

#include <cassert>

#include "framework/gui/CButton.h"
#include "framework/gui/CComboBox.h"
#include "framework/gui/CWnd.h"
#include "framework/gui/DialogControls.h"

namespace {

// The control object of nIDC; the window's templates name every control its exchange uses.
template <class Control>
Control& Item(CDataExchange* pDX, int nIDC) {
    CWnd* pItem = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    assert(pItem && "DoDataExchange names a control the template does not have");
    return static_cast<Control&>(*pItem);
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    CWnd& item = Item<CWnd>(pDX, nIDC);
    rControl.Attach(item.GetWidget());
    rControl.SetOwner(pDX->m_pDlgWnd);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& rValue) {
    CWnd& item = Item<CWnd>(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        item.GetWindowText(rValue);
    } else {
        item.SetWindowText(rValue);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& rValue) {
    auto& button = Item<CButton>(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        rValue = button.GetCheck() == BST_CHECKED ? TRUE : FALSE;
    } else {
        button.SetCheck(rValue ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& rValue) {
    const std::vector<CButton*> group = pDX->m_pDlgWnd->m_pControls->RadioGroup(nIDC);
    assert(!group.empty() && "DDX_Radio names the first radio button of a group");
    if (pDX->m_bSaveAndValidate) {
        rValue = -1;
        for (size_t i = 0; i < group.size() && rValue < 0; ++i) {
            if (group[i]->GetCheck() == BST_CHECKED) rValue = static_cast<int>(i);
        }
    } else {
        for (size_t i = 0; i < group.size(); ++i) {
            group[i]->SetCheck(static_cast<int>(i) == rValue ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& rValue) {
    auto& combo = Item<CComboBox>(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        rValue = combo.GetCurSel();
    } else {
        combo.SetCurSel(rValue);
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& rValue) {
    auto& combo = Item<CComboBox>(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        combo.GetWindowText(rValue);
        return;
    }
    if (rValue.IsEmpty() || combo.SelectString(-1, rValue) == CB_ERR) combo.SetWindowText(rValue);
}

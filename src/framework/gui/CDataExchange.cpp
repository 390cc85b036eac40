/*
 * Moves values between a window's controls and its fields, in the direction m_bSaveAndValidate
 * gives. Most functions look their control up by id through Item on each call; DDX_Radio asks the
 * window's ControlSet for the whole group instead. DDX_Control moves no value and binds in either
 * direction.
 */
#include "framework/gui/CDataExchange.h"

#include <cassert>

#include "framework/gui/CButton.h"
#include "framework/gui/CComboBox.h"
#include "framework/gui/CWnd.h"
#include "framework/gui/ControlSet.h"

namespace {

// The control object of nIDC. The template names every control an exchange uses; should it
// not, the exchange of that control does nothing.
template <class Control>
Control* Item(CDataExchange* pDX, int nIDC) {
    CWnd* pItem = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    assert(pItem && "DoDataExchange names a control the template does not have");
    // The cast is unchecked, so the caller must ask for the class the control object really has.
    return static_cast<Control*>(pItem);
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    CWnd* pItem = Item<CWnd>(pDX, nIDC);
    if (!pItem) return;
    rControl.Attach(*pItem);
    rControl.SetOwner(pDX->m_pDlgWnd);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& rValue) {
    CWnd* pItem = Item<CWnd>(pDX, nIDC);
    if (!pItem) return;
    if (pDX->m_bSaveAndValidate) {
        pItem->GetWindowText(rValue);
    } else {
        pItem->SetWindowText(rValue);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& rValue) {
    CButton* pButton = Item<CButton>(pDX, nIDC);
    if (!pButton) return;
    if (pDX->m_bSaveAndValidate) {
        rValue = pButton->GetCheck() == BST_CHECKED ? TRUE : FALSE;
    } else {
        pButton->SetCheck(rValue ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& rValue) {
    const ControlSet* pControls = pDX->m_pDlgWnd->m_pControls.get();
    const std::vector<CButton*> group =
        pControls ? pControls->RadioGroup(nIDC) : std::vector<CButton*>();
    assert(!group.empty() && "DDX_Radio names the first radio button of a group");
    if (group.empty()) return;
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 when no button is checked; the loop ends at the first checked one, so the third
        // button of a group gives 2.
        rValue = -1;
        for (size_t i = 0; i < group.size() && rValue < 0; ++i) {
            if (group[i]->GetCheck() == BST_CHECKED) rValue = static_cast<int>(i);
        }
    } else {
        // SetCheck leaves the rest of the group alone, so each button is set here. With rValue 1
        // in a group of three they become cleared, checked, cleared; -1 clears them all.
        for (size_t i = 0; i < group.size(); ++i) {
            group[i]->SetCheck(static_cast<int>(i) == rValue ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& rValue) {
    CComboBox* pCombo = Item<CComboBox>(pDX, nIDC);
    if (!pCombo) return;
    if (pDX->m_bSaveAndValidate) {
        rValue = pCombo->GetCurSel();
    } else {
        pCombo->SetCurSel(rValue);
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& rValue) {
    CComboBox* pCombo = Item<CComboBox>(pDX, nIDC);
    if (!pCombo) return;
    if (pDX->m_bSaveAndValidate) {
        pCombo->GetWindowText(rValue);
        return;
    }
    // Every text begins with an empty prefix, so an empty value skips the search rather than
    // select some item.
    if (rValue.IsEmpty() || pCombo->SelectString(-1, rValue) == CB_ERR) {
        pCombo->SetWindowText(rValue);
    }
}

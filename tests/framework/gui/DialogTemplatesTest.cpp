/*
 * Checks the program's dialog templates as data, then creates dialogs from two of them to see that
 * the controls behave as the templates describe. The first test walks the whole table; the others
 * depend on control order and on the items listed in the templates.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestDialogs.h"
#include "framework/gui/CDataExchange.h"
#include "framework/gui/ResourceTables.h"
#include "resources/ResourceIds.h"

namespace {

TEST(DialogTemplatesTest, EveryTemplateIsFoundByItsNumberAndItsControlsFitInside) {
    std::set<UINT> numbers;
    for (const DialogTemplate* pTemplate : DialogTemplates()) {
        SCOPED_TRACE(pTemplate->nID);
        EXPECT_EQ(FindDialogTemplate(pTemplate->nID), pTemplate);
        EXPECT_TRUE(numbers.insert(pTemplate->nID).second);
        // A fresh set for each template: a control number may recur in another dialog but not
        // within one, where GetDlgItem could not tell the two apart.
        std::set<int> ids;
        for (const DialogControl& control : pTemplate->controls) {
            SCOPED_TRACE(control.pszText);
            // Controls that nobody looks up share IDC_STATIC, so it is exempt from the uniqueness
            // check.
            if (control.nID != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(control.nID).second);
            }
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_LE(control.x + control.cx, pTemplate->cx + 3);  // "Clea&r!" overhangs a little
            EXPECT_LE(control.y + control.cy, pTemplate->cy);
        }
    }
    // The comparison is exact, so adding or removing a template means changing this list too.
    EXPECT_EQ(numbers,
              (std::set<UINT>{IDD_ABOUTBOX, IDD_QUILLMARK_FORM, IDD_CREATE_CLASS, IDD_CLASS_OPTIONS,
                              IDD_LITTLE_HELP, IDD_MEMBERS, IDD_MEMBER, IDD_CODE_STYLE}));
    EXPECT_EQ(FindDialogTemplate(103), nullptr);
}

// A test-only dialog on the options template: its radio group, as the program exchanges it.
class CRadioGroupDlg : public CDialog {
public:
    CRadioGroupDlg() : CDialog(IDD_CLASS_OPTIONS) {}
    int m_nMfcKind = 0;

protected:
    // DDX_Radio gets just the first button's number and finds the rest of the group from the
    // template order.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, IDC_KIND_NONE, m_nMfcKind); }
};

TEST(DialogTemplatesTest, TheOptionsRadioGroupRunsFromNoneToSerialInTemplateOrder) {
    CRadioGroupDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_CLASS_OPTIONS));
    const int order[] = {IDC_KIND_NONE, IDC_KIND_DYNAMIC, IDC_KIND_DYNCREATE, IDC_KIND_SERIAL};
    for (int i = 0; i < 4; ++i) {
        dialog.m_nMfcKind = i;
        dialog.UpdateData(FALSE);
        for (int nID : order) {
            EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(nID))->GetCheck(),
                      nID == order[i] ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    // The schema label starts the next group: it is not part of the radio group.
    static_cast<CButton*>(dialog.GetDlgItem(IDC_KIND_SERIAL))->SetCheck(BST_UNCHECKED);
    // The loop left the last button checked; with that cleared, nothing in the group is checked
    // and the index becomes -1.
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_nMfcKind, -1);
}

TEST(DialogTemplatesTest, TheMemberEditorsComboBoxesHoldTheirTemplateItems) {
    CDialog dialog(IDD_MEMBER);
    ASSERT_TRUE(dialog.Create(IDD_MEMBER));
    auto& kind = *static_cast<CComboBox*>(dialog.GetDlgItem(IDC_KIND));
    // Stops the test here on a wrong count, since row 4 is read next.
    ASSERT_EQ(kind.GetCount(), 5);
    CString strItem;
    kind.GetLBText(4, strItem);
    EXPECT_EQ(strItem, "Const Reference");
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(IDC_TYPE))->GetCount(), 9);
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(IDC_PROTECTION))->GetCount(), 3);
}

}  // namespace

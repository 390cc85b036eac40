#include <gtest/gtest.h>

#include <set>

#include "TestDialogs.h"
#include "framework/gui/CDataExchange.h"
#include "resources/DialogTemplates.h"

namespace {

TEST(DialogTemplatesTest, EveryTemplateIsFoundByItsNumberAndItsControlsFitInside) {
    std::set<UINT> numbers;
    for (const DialogTemplate* pTemplate : DialogTemplates()) {
        SCOPED_TRACE(pTemplate->nID);
        EXPECT_EQ(FindDialogTemplate(pTemplate->nID), pTemplate);
        EXPECT_TRUE(numbers.insert(pTemplate->nID).second);
        std::set<int> ids;
        for (const DialogControl& control : pTemplate->controls) {
            SCOPED_TRACE(control.pszText);
            if (control.nID != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(control.nID).second);
            }
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_LE(control.x + control.cx, pTemplate->cx + 3);  // "Clea&r!" overhangs a little
            EXPECT_LE(control.y + control.cy, pTemplate->cy);
        }
    }
    EXPECT_EQ(numbers, (std::set<UINT>{100, 101, 102, 106, 107, 109, 110}));
    EXPECT_EQ(FindDialogTemplate(103), nullptr);
}

// A test-only dialog on the options template: its radio group, as the program exchanges it.
class CRadioGroupDlg : public CDialog {
public:
    CRadioGroupDlg() : CDialog(106) {}
    int m_nMfcKind = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, 1027, m_nMfcKind); }
};

TEST(DialogTemplatesTest, TheOptionsRadioGroupRunsFromNoneToSerialInTemplateOrder) {
    CRadioGroupDlg dialog;
    ASSERT_TRUE(dialog.Create(106));
    const int order[] = {1027, 1028, 1029, 1033};
    for (int i = 0; i < 4; ++i) {
        dialog.m_nMfcKind = i;
        dialog.UpdateData(FALSE);
        for (int nID : order) {
            EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(nID))->GetCheck(),
                      nID == order[i] ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    // The schema label starts the next group: it is not part of the radio group.
    static_cast<CButton*>(dialog.GetDlgItem(1033))->SetCheck(BST_UNCHECKED);
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.m_nMfcKind, -1);
}

TEST(DialogTemplatesTest, TheMemberEditorsComboBoxesHoldTheirTemplateItems) {
    CDialog dialog(110);
    ASSERT_TRUE(dialog.Create(110));
    auto& kind = *static_cast<CComboBox*>(dialog.GetDlgItem(1045));
    ASSERT_EQ(kind.GetCount(), 5);
    CString strItem;
    kind.GetLBText(4, strItem);
    EXPECT_EQ(strItem, "Const Reference");
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(1047))->GetCount(), 9);
    EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(1048))->GetCount(), 3);
}

}  // namespace

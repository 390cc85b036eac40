/*
 * Checks UpdateData on the fixture's dialog in both directions: FALSE carries the member variables
 * into the controls, TRUE carries the controls back into the variables. The tests set one side,
 * call UpdateData and look at the other. The last one checks that the control objects bound to the
 * dialog follow its window's lifetime.
 */
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "support/UserInput.h"

namespace {

class DataExchangeTest : public EveryControlTest {
protected:
    // Dereferences the result of GetDlgItem unchecked, so nID must name a button of the dialog
    // while its window exists.
    CButton& Radio(int nID) { return *static_cast<CButton*>(m_dlg.GetDlgItem(nID)); }
};

TEST_F(DataExchangeTest, TextAndCheckGoBothWays) {
    m_dlg.m_strEdit = "CShape";
    m_dlg.m_strMultiLine = "line 1\r\nline 2";
    m_dlg.m_bCheck = TRUE;
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(WindowText(m_dlg.m_edit), "CShape");
    EXPECT_EQ(m_dlg.m_chkCheck.GetCheck(), BST_CHECKED);
    EXPECT_EQ(m_dlg.m_editMultiLine.GetLineLength(1), 6);

    m_dlg.m_edit.SetWindowText("CCircle");
    m_dlg.m_editMultiLine.SetWindowText("a\r\nb\r\nc");
    m_dlg.m_chkCheck.SetCheck(BST_UNCHECKED);
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(m_dlg.m_strEdit, "CCircle");
    EXPECT_EQ(m_dlg.m_strMultiLine, "a\r\nb\r\nc");
    EXPECT_EQ(m_dlg.m_bCheck, FALSE);
}

TEST_F(DataExchangeTest, RadioIndexFollowsTemplateOrderNotScreenOrder) {
    // "&One" is first in the template but drawn below "T&wo" and "Th&ree".
    m_dlg.m_nRadio = 0;
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(Radio(every::kRadioFirst).GetCheck(), BST_CHECKED);
    EXPECT_EQ(Radio(every::kRadioSecond).GetCheck(), BST_UNCHECKED);

    // Moving the index from 0 to 2 has to clear the first button as well as check the third.
    m_dlg.m_nRadio = 2;
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(Radio(every::kRadioFirst).GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Radio(every::kRadioThird).GetCheck(), BST_CHECKED);

    // The third button is cleared explicitly, leaving the second as the one to be read back, with
    // index 1.
    Radio(every::kRadioThird).SetCheck(BST_UNCHECKED);
    Radio(every::kRadioSecond).SetCheck(BST_CHECKED);
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(m_dlg.m_nRadio, 1);

    // With no button of the group checked the index reads as -1.
    Radio(every::kRadioSecond).SetCheck(BST_UNCHECKED);
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(m_dlg.m_nRadio, -1);
}

TEST_F(DataExchangeTest, ComboIndexGoesBothWays) {
    m_dlg.m_nDropDownList = 2;
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(m_dlg.m_comboDropDownList.GetCurSel(), 2);
    EXPECT_EQ(WindowText(m_dlg.m_comboDropDownList), "Reference");

    m_dlg.m_comboDropDownList.SetCurSel(0);
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(m_dlg.m_nDropDownList, 0);

    // An index of -1 clears the selection instead of leaving row 0 from before.
    m_dlg.m_nDropDownList = -1;
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(m_dlg.m_comboDropDownList.GetCurSel(), CB_ERR);
}

TEST_F(DataExchangeTest, ComboStringSelectsTheFirstItemBeginningWithTheTextIgnoringCase) {
    struct Case {
        const char* pszValue;
        int nSelectedBefore;
        int nSelectedAfter;
        const char* pszShown;
    };
    const Case cases[] = {
        {"INT", -1, 1, "int"},        // first of "int" and "Integer" in list order
        {"Integ", -1, 2, "Integer"},  // a prefix
        {"lo", 0, 3, "long"},
        {"CString", 1, 1, "CString"},  // no item begins with it: text, selection kept
        {"", 3, 3, ""},                // empty: text, selection kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszValue);
        // The selection is set before the exchange because a text that matches no item must keep
        // it: "CString" appears in the field while row 1 stays selected.
        m_dlg.m_comboDropDown.SetCurSel(c.nSelectedBefore);
        m_dlg.m_strDropDown = c.pszValue;
        m_dlg.UpdateData(FALSE);
        EXPECT_EQ(m_dlg.m_comboDropDown.GetCurSel(),
                  c.nSelectedAfter < 0 ? CB_ERR : c.nSelectedAfter);
        EXPECT_EQ(WindowText(m_dlg.m_comboDropDown), c.pszShown);
        // Reading back yields the text shown, not the value sent in, so "INT" returns as "int" and
        // "Integ" as "Integer".
        m_dlg.UpdateData(TRUE);
        EXPECT_EQ(m_dlg.m_strDropDown, c.pszShown);
    }
}

TEST_F(DataExchangeTest, ComboStringOutOfTheControlIsTheFieldText) {
    m_dlg.m_comboDropDown.SetCurSel(1);
    // Typed text and the selected row are independent: the variable takes "unsigned" although row
    // 1 is still selected.
    m_dlg.m_comboDropDown.SetWindowText("unsigned");
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(m_dlg.m_strDropDown, "unsigned");
    EXPECT_EQ(m_dlg.m_comboDropDown.GetCurSel(), 1);
}

TEST_F(DataExchangeTest, BoundControlObjectsStandForTheTemplateControls) {
    EXPECT_TRUE(IsSameWindow(m_dlg.m_edit, *m_dlg.GetDlgItem(every::kEdit)));
    EXPECT_EQ(m_dlg.m_edit.GetParent(), &m_dlg);
    // The member objects outlive the window, so after this they must report that they no longer
    // have one.
    m_dlg.DestroyWindow();
    EXPECT_FALSE(m_dlg.m_edit.IsWindow());
    EXPECT_EQ(m_dlg.GetDlgItem(every::kEdit), nullptr);
}

}  // namespace

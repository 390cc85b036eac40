/*
 * Pins down which notifications a control sends for a user's action and which for a change made by
 * the program. One test walks the rows of kRows: it opens a fresh CEveryControlDlg, prepares the
 * list box, clears m_received, runs the row's action and compares the recorded pairs of control id
 * and code with the expected ones. Two more tests cover the limits of a radio group and the
 * notifications raised while UpdateData fills the controls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "TestDialogs.h"
#include "support/UserInput.h"

namespace {

using Notifications = std::vector<std::pair<UINT, UINT>>;

// One action and the exact sequence it must raise. Order and repeats count: typing "int" expects
// three CBN_EDITCHANGE, one for each letter, and an empty list means that the action must stay
// silent.
struct Row {
    const char* pszWhat;
    std::function<void(CEveryControlDlg&)> act;
    Notifications expected;
};

// A double click on the selected row: Windows' list box tells of the selection its first click
// makes anew; Qt's does not.
#ifdef _WIN32
const Notifications kDoubleClickOnSelectedRow = {{every::kList, LBN_SELCHANGE},
                                                 {every::kList, LBN_DBLCLK}};
#else
// The set-up has already selected the row, so the first click changes nothing and only the double
// click is reported.
const Notifications kDoubleClickOnSelectedRow = {{every::kList, LBN_DBLCLK}};
#endif

// Which actions raise which notifications: user actions raise them, the program's changes
// only where the platform's controls do so too (a single-line edit's text).
const Row kRows[] = {
    // clang-format off
    {"user types in a single-line edit", [](CEveryControlDlg& d) { TypeText(d.m_edit, "x"); },
     {{every::kEdit, EN_CHANGE}}},
    {"program sets a single-line edit's text", [](CEveryControlDlg& d) { d.m_edit.SetWindowText("x"); },
     {{every::kEdit, EN_CHANGE}}},
    {"program sets a single-line edit's text unchanged", [](CEveryControlDlg& d) { d.m_edit.SetWindowText(""); },
     {}},
    {"user types in a multi-line edit", [](CEveryControlDlg& d) { TypeText(d.m_editMultiLine, "x"); },
     {{every::kMultiLine, EN_CHANGE}}},
    {"program sets a multi-line edit's text", [](CEveryControlDlg& d) { d.m_editMultiLine.SetWindowText("x\r\ny"); },
     {}},
    {"user picks from a drop-down", [](CEveryControlDlg& d) { PickComboItem(d.m_comboDropDown, 1); },
     {{every::kDropDown, CBN_SELCHANGE}}},
    {"user types in a drop-down's field", [](CEveryControlDlg& d) { TypeText(d.m_comboDropDown, "i"); },
     {{every::kDropDown, CBN_EDITCHANGE}}},
    {"user types an item's text and leaves the field",
     [](CEveryControlDlg& d) { TypeText(d.m_comboDropDown, "int"); d.m_edit.SetFocus(); },
     {{every::kDropDown, CBN_EDITCHANGE}, {every::kDropDown, CBN_EDITCHANGE}, {every::kDropDown, CBN_EDITCHANGE}}},
    {"program selects in a drop-down", [](CEveryControlDlg& d) { d.m_comboDropDown.SetCurSel(2); },
     {}},
    {"program sets a drop-down's field", [](CEveryControlDlg& d) { d.m_comboDropDown.SetWindowText("long"); },
     {}},
    {"user picks from a drop-down list", [](CEveryControlDlg& d) { PickComboItem(d.m_comboDropDownList, 2); },
     {{every::kDropDownList, CBN_SELCHANGE}}},
    {"program selects in a drop-down list", [](CEveryControlDlg& d) { d.m_comboDropDownList.SetCurSel(1); },
     {}},
    {"user clicks a push button", [](CEveryControlDlg& d) { ClickButton(d.m_btnPush); },
     {{every::kPush, BN_CLICKED}}},
    {"user clicks a check box", [](CEveryControlDlg& d) { ClickButton(d.m_chkCheck); },
     {{every::kCheck, BN_CLICKED}}},
    {"user presses Space on a check box", [](CEveryControlDlg& d) { PressSpace(d.m_chkCheck); },
     {{every::kCheck, BN_CLICKED}}},
    {"user presses a check box's mnemonic", [](CEveryControlDlg& d) { PressMnemonic(d, 'h'); },
     {{every::kCheck, BN_CLICKED}}},
    {"program checks a check box", [](CEveryControlDlg& d) { d.m_chkCheck.SetCheck(BST_CHECKED); },
     {}},
    {"user clicks a radio button",
     [](CEveryControlDlg& d) { ClickButton(*d.GetDlgItem(every::kRadioSecond)); },
     {{every::kRadioSecond, BN_CLICKED}}},
    {"program checks a radio button",
     [](CEveryControlDlg& d) { static_cast<CButton*>(d.GetDlgItem(every::kRadioThird))->SetCheck(BST_CHECKED); },
     {}},
    {"user clicks a list row", [](CEveryControlDlg& d) { ClickListRow(d.m_list, 0); },
     {{every::kList, LBN_SELCHANGE}}},
    {"user double-clicks the selected list row", [](CEveryControlDlg& d) { DoubleClickListRow(d.m_list, 1); },
     kDoubleClickOnSelectedRow},
    {"program changes the list", [](CEveryControlDlg& d) {
         // The selected row starts at index 2, moves to 3 when "y" is inserted at the top, returns
         // to 2 when row 1 is deleted, and disappears with ResetContent. Even losing the selection
         // this way raises no LBN_SELCHANGE.
         d.m_list.SetCurSel(2); d.m_list.AddString("x"); d.m_list.InsertString(0, "y");
         d.m_list.DeleteString(1); d.m_list.SetItemData(0, 7); d.m_list.ResetContent(); },
     {}},
    // clang-format on
};

TEST(NotificationTest, EachControlKindNotifiesAsThePlatformDoes) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszWhat);
        // A new dialog for each row keeps text, check marks and selections left by one action from
        // affecting the next.
        CEveryControlDlg dialog;
        ShowModeless(dialog, EveryControlTemplate());
        for (const char* pszRow : {"zero", "one", "two"}) dialog.m_list.AddString(pszRow);
        // Row 1 is selected so that the click on row 0 is a real change of selection, while the
        // double click on row 1 meets a row already selected.
        dialog.m_list.SetCurSel(1);
        // Clearing comes last in the set-up, so commands raised by opening the dialog or filling
        // the list do not count as the action's.
        dialog.m_received.clear();

        row.act(dialog);
        // Compares the whole sequence, so an extra notification fails the row just as a missing
        // one does.
        EXPECT_EQ(dialog.m_received, row.expected);
    }
}

TEST(NotificationTest, ClickingARadioButtonClearsTheRestOfItsGroupOnly) {
    CEveryControlDlg dialog;
    ShowModeless(dialog, EveryControlTemplate());
    // Usable only once ShowModeless has created the controls; before that there is no control for
    // GetDlgItem to find.
    auto radio = [&](int nID) -> CButton& {
        return *static_cast<CButton*>(dialog.GetDlgItem(nID));
    };
    // SetCheck prepares the state without a click: one button checked inside the group and the
    // check box checked outside it.
    radio(every::kRadioFirst).SetCheck(BST_CHECKED);
    dialog.m_chkCheck.SetCheck(BST_CHECKED);

    ClickButton(radio(every::kRadioThird));
    EXPECT_EQ(radio(every::kRadioFirst).GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(radio(every::kRadioThird).GetCheck(), BST_CHECKED);
    // The check box stands before the WS_GROUP entry that opens the radio group in the template,
    // so the click must leave it alone.
    EXPECT_EQ(dialog.m_chkCheck.GetCheck(), BST_CHECKED);

    ClickButton(radio(every::kRadioThird));  // a checked automatic radio button stays checked
    EXPECT_EQ(radio(every::kRadioThird).GetCheck(), BST_CHECKED);
}

TEST(NotificationTest, ATransferRaisesNotificationsUnlessTheWindowDropsThem) {
    for (BOOL bNotify : {TRUE, FALSE}) {
        SCOPED_TRACE(bNotify);
        CEveryControlDlg dialog;
        ShowModeless(dialog, EveryControlTemplate());
        dialog.SetNotifyDuringTransfer(bNotify);
        // Forgets what opening the dialog recorded; otherwise the counts below would include it.
        dialog.m_received.clear();
        // The text has to differ from what the edit shows, because setting an unchanged text
        // raises no notification.
        dialog.m_strEdit = "changed";
        dialog.UpdateData(FALSE);
        // UpdateData(FALSE) writes to all the controls bound in DoDataExchange, but only the
        // single-line edit reports a change made by the program. That gives 1 with notifications
        // on and 0 with them off.
        EXPECT_EQ(dialog.m_received.size(), bNotify ? 1u : 0u);

        TypeText(dialog.m_edit, "x");  // outside a transfer, always
        // Typing adds one to either count, 1 to 2 or 0 to 1, so the setting has no effect once the
        // transfer is over.
        EXPECT_EQ(dialog.m_received.size(), bNotify ? 2u : 1u);
    }
}

}  // namespace

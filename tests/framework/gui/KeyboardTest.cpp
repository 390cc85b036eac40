/*
 * Plays a user at the keyboard of an open dialog and checks what Enter, Escape, Tab, the arrow
 * keys and Alt with a letter do there. Most tests hand an act to RunEveryControlDlg, which runs it
 * while DoModal is under way; checks inside the act read the focus and the controls, and checks
 * after it read what the dialog recorded in m_received or transferred to its members. Each act has
 * to end its dialog, by a key, a click or EndDialog. EndDialog skips the transfer and records no
 * command, so it leaves those later checks undisturbed.
 */
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "TestDialogs.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/UserInput.h"

namespace {

// Runs a CEveryControlDlg modally with act as the user; returns DoModal's result.
INT_PTR RunEveryControlDlg(CEveryControlDlg& dialog, std::function<void(CEveryControlDlg&)> act) {
    // The step is registered before DoModal, which returns only when the dialog has ended. The
    // lambda ignores the CDialog it is given because the typed dialog captured here is the same
    // object.
    ModalScript script;
    script.Expect(every::kTemplate, [&](CDialog&) { act(dialog); });
    return dialog.DoModal();
}

TEST(KeyboardTest, EnterPressesTheDefaultButtonUnlessAPushButtonHasTheFocus) {
    CEveryControlDlg dialog;
    EXPECT_EQ(RunEveryControlDlg(dialog,
                                 [](CEveryControlDlg& d) {
                                     TypeText(d.m_edit, "CShape");
                                     PressEnter(d);
                                 }),
              IDOK);
    EXPECT_EQ(dialog.m_strEdit, "CShape");  // OK transferred the controls

    CEveryControlDlg focusOnPush;
    EXPECT_EQ(RunEveryControlDlg(focusOnPush,
                                 [](CEveryControlDlg& d) {
                                     d.m_btnPush.SetFocus();
                                     PressEnter(d);
                                     // Had Enter pressed OK, the dialog would be gone by now.
                                     // Ending it with IDCANCEL also gives a result that OK could
                                     // not have produced.
                                     EXPECT_TRUE(d.IsWindowVisible());
                                     d.EndDialog(IDCANCEL);
                                 }),
              IDCANCEL);
    // The first command recorded must be the push button's click, so Enter went to the focused
    // button and not to OK.
    EXPECT_EQ(focusOnPush.m_received.front(), std::make_pair(UINT(every::kPush), BN_CLICKED));
}

TEST(KeyboardTest, EnterDoesNothingWhileTheDefaultButtonIsDisabled) {
    CEveryControlDlg dialog;
    EXPECT_EQ(RunEveryControlDlg(dialog,
                                 [](CEveryControlDlg& d) {
                                     d.GetDlgItem(IDOK)->EnableWindow(FALSE);
                                     d.m_edit.SetFocus();
                                     PressEnter(d);
                                     EXPECT_TRUE(d.IsWindowVisible());
                                     d.EndDialog(IDCANCEL);
                                 }),
              IDCANCEL);
    // OnCmdMsg records a command even when no handler takes it, so an empty list shows that Enter
    // pressed neither OK nor some other button in its place.
    EXPECT_TRUE(dialog.m_received.empty());
}

TEST(KeyboardTest, EscapeAndTheCloseBoxCancelWithoutTransfer) {
    CEveryControlDlg escaped;
    EXPECT_EQ(RunEveryControlDlg(escaped,
                                 [](CEveryControlDlg& d) {
                                     // Typing first gives the edit something a transfer would
                                     // copy; with an untouched edit the check of m_strEdit below
                                     // would prove nothing.
                                     TypeText(d.m_edit, "typed");
                                     PressEscape(d);
                                 }),
              IDCANCEL);
    EXPECT_EQ(escaped.m_strEdit, "");
    // Escape cancels without passing through OnClose. The close box does pass through it, hence
    // the count of 1 further down, and both ways end in IDCANCEL.
    EXPECT_EQ(escaped.m_nCloseRequests, 0);

    CEveryControlDlg closed;
    EXPECT_EQ(RunEveryControlDlg(closed, [](CEveryControlDlg& d) { ClickCloseBox(d); }), IDCANCEL);
    EXPECT_EQ(closed.m_nCloseRequests, 1);
}

TEST(KeyboardTest, ALabelsMnemonicFocusesTheNextTabStopAndDoubledAmpersandsAreLiteral) {
    CEveryControlDlg dialog;
    RunEveryControlDlg(dialog, [](CEveryControlDlg& d) {
        d.m_btnPush.SetFocus();
        // A label cannot take the focus, so its mnemonic hands it on to the control after it in
        // the template, here the edit.
        PressMnemonic(d, 'n');  // "&Name && more:"
        EXPECT_TRUE(HasFocus(d.m_edit));
        d.m_btnPush.SetFocus();
        PressMnemonic(d, 'm');  // the "m" after "&&" is no mnemonic
        EXPECT_TRUE(HasFocus(d.m_btnPush));
        d.EndDialog(IDOK);
    });
}

TEST(KeyboardTest, AButtonsMnemonicClicksItAtOnce) {
    CEveryControlDlg dialog;
    RunEveryControlDlg(dialog, [](CEveryControlDlg& d) {
        PressMnemonic(d, 'p');  // "&Push"
        PressMnemonic(d, 'h');  // "C&heck"
        EXPECT_EQ(d.m_chkCheck.GetCheck(), BST_CHECKED);
        d.EndDialog(IDOK);
    });
    // Comparing whole vectors checks order and number together: one click for each mnemonic, with
    // no further command from moving the focus or from EndDialog.
    const std::vector<std::pair<UINT, UINT>> expected = {{every::kPush, BN_CLICKED},
                                                         {every::kCheck, BN_CLICKED}};
    EXPECT_EQ(dialog.m_received, expected);
}

TEST(KeyboardTest, TabFollowsTemplateOrderAndTheFirstTabStopStartsWithTheFocus) {
    CEveryControlDlg dialog;
    RunEveryControlDlg(dialog, [](CEveryControlDlg& d) {
        // OK is the first entry of the template and has WS_TABSTOP.
        EXPECT_TRUE(HasFocus(*d.GetDlgItem(IDOK)));
        d.m_edit.SetFocus();
        PressTab(d);
        EXPECT_TRUE(HasFocus(d.m_editMultiLine));
        PressTab(d);  // a multi-line edit passes Tab on
        EXPECT_TRUE(HasFocus(d.m_comboDropDown));
        d.EndDialog(IDOK);
    });
}

}  // namespace

namespace {

TEST(KeyboardTest, ArrowKeysMoveThroughARadioGroupInTemplateOrderAndClick) {
    CEveryControlDlg dialog;
    RunEveryControlDlg(dialog, [](CEveryControlDlg& d) {
        CWnd& first = *d.GetDlgItem(every::kRadioFirst);
        ClickButton(first);
        // The click above gives the group its focus and its check mark; clearing the record leaves
        // only the clicks caused by the arrow keys.
        d.m_received.clear();
        // The template lists the buttons as One, Two, Three but places them at y 40, 16 and 28, so
        // no button of the group lies below "&One" on the screen. Only template order leads from
        // it to "T&wo".
        PressKey(d, KeyDown);  // to "T&wo", although it is drawn above "&One"
        EXPECT_TRUE(HasFocus(*d.GetDlgItem(every::kRadioSecond)));
        PressKey(d, KeyUp);
        PressKey(d, KeyUp);  // wraps around to "Th&ree"
        EXPECT_TRUE(HasFocus(*d.GetDlgItem(every::kRadioThird)));
        // The click that comes with each move also takes the check mark off the button left
        // behind.
        EXPECT_EQ(static_cast<CButton&>(first).GetCheck(), BST_UNCHECKED);
        d.EndDialog(IDOK);
    });
    // Down goes from first to second, Up back to first, and Up again wraps to third: three moves,
    // three clicks.
    const std::vector<std::pair<UINT, UINT>> expected = {{every::kRadioSecond, BN_CLICKED},
                                                         {every::kRadioFirst, BN_CLICKED},
                                                         {every::kRadioThird, BN_CLICKED}};
    EXPECT_EQ(dialog.m_received, expected);
    EXPECT_EQ(dialog.m_nRadio, -1);  // ended without a transfer
}

TEST(KeyboardTest, ASharedMnemonicGoesToTheNextMatchingControlAfterTheFocusInTabOrder) {
    // Create Class: "&Create Files" (IDOK, the first control) and "&Class Name:" (the label
    // before edit 1015) share "c"; the focus moves without pressing "&Create Files".
    CDialog dialog(IDD_CREATE_CLASS);
    ShowModeless(dialog, *dialog.GetTemplate());
    struct Press {
        int nFocus;
        int nExpected;
    };
    // The search starts after the focused control and wraps around at the end. From IDCANCEL it
    // meets the label first and lands in IDC_CLASS_NAME; from IDC_CLASS_NAME that label is already
    // behind, so it wraps to IDOK.
    for (const Press& press :
         {Press{IDCANCEL, IDC_CLASS_NAME}, Press{IDC_CLASS_NAME, IDOK}, Press{IDOK, IDC_CLASS_NAME},
          Press{IDC_BASE_CLASS_NAME, IDOK}, Press{IDC_FILE_NAME, IDOK}}) {
        dialog.GetDlgItem(press.nFocus)->SetFocus();
        PressMnemonic(dialog, 'c');
        EXPECT_TRUE(HasFocus(*dialog.GetDlgItem(press.nExpected)))
            << "Alt+C from control " << press.nFocus;
    }
    // Each press goes on from where the last one left the focus.
    for (const int nExpected : {IDC_CLASS_NAME, IDOK, IDC_CLASS_NAME}) {
        // The table's last press left the focus on IDOK, so the presses go to the class name, back
        // to IDOK and to the class name again.
        PressMnemonic(dialog, 'c');
        EXPECT_TRUE(HasFocus(*dialog.GetDlgItem(nExpected)));
    }
    // A mnemonic with a single match clicks its button at once. The dialog is still open, so with
    // two matches "&Create Files" was focused but not pressed.
    EXPECT_TRUE(dialog.IsWindowVisible());
    // With "&Create Files" disabled, the mnemonic is the label's alone.
    dialog.GetDlgItem(IDOK)->EnableWindow(FALSE);
    // From this same control the table above expected IDOK; with that button disabled the search
    // passes over it and wraps to the label.
    dialog.GetDlgItem(IDC_BASE_CLASS_NAME)->SetFocus();
    PressMnemonic(dialog, 'c');
    EXPECT_TRUE(HasFocus(*dialog.GetDlgItem(IDC_CLASS_NAME)));
}

TEST(KeyboardTest, AltWithACharacterNoMnemonicTakesNeverTypesAndBeeps) {
    ScriptedMessageBoxService messages;
    CEveryControlDlg dialog;
    RunEveryControlDlg(dialog, [](CEveryControlDlg& d) {
        for (CWnd* pEdit :
             std::initializer_list<CWnd*>{&d.m_edit, &d.m_editMultiLine, &d.m_comboDropDown}) {
            // Real text goes in first, so the check below notices both a character added by the
            // Alt presses and one lost.
            TypeText(*pEdit, "ab");
            PressMnemonic(d, 'q');
            PressMnemonic(d, 'Q', Qt::ShiftModifier);  // Alt+Shift+Q
            PressMnemonic(d, '7');
            EXPECT_EQ(WindowText(*pEdit), "ab");
        }
        d.m_btnPush.SetFocus();
        // A character without a match beeps with the focus on a button as well as in a field.
        PressMnemonic(d, 'z');
        PressMnemonic(d, 'h');  // "C&heck", a mnemonic, still works from anywhere
        EXPECT_EQ(d.m_chkCheck.GetCheck(), BST_CHECKED);
        d.EndDialog(IDOK);
    });
    // Three presses in each of three fields make 9 beeps and Alt+Z makes the tenth; Alt+H finds
    // its check box and adds none.
    EXPECT_EQ(messages.Beeps(), 10);
}

}  // namespace

/*
 * Runs modal dialogs, some nested in others, and checks their results, their owners and the path
 * of a button's command. A ModalScript holds one step for each dialog expected to become modal, in
 * order of opening. The step of an inner dialog runs while the outer dialog's step is still
 * waiting in its click on "&Open", since that click runs the handler that calls the inner DoModal.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>

#include "TestDialogs.h"
#include "framework/gui/qt/QtNative.h"
#include "support/ModalScript.h"
#include "support/UserInput.h"

namespace {

// The end of the owner chain: a main window that handles the help command.
class CTestFrame : public CWnd {
public:
    CTestFrame() : m_pWindow(std::make_unique<QWidget>()) {
        QtAttach(*this, m_pWindow.get());
        m_pWindow->show();
    }

    int m_nUsage = 0;

protected:
    const MessageMap* GetMessageMap() const override {
        // 32771 is the id of "&Help" in the nesting template. Neither dialog in the help test
        // handles it, so the command has to climb the owners to reach this map.
        static const MessageMapEntry kEntries[] = {ON_COMMAND(32771, &CTestFrame::OnUsage)};
        static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
        return &kMap;
    }

private:
    void OnUsage() { ++m_nUsage; }

    std::unique_ptr<QWidget> m_pWindow;
};

// A dialog whose "&Open" button runs an action (typically: open another dialog).
class CNestingDlg : public CDialog {
public:
    // The action runs inside the button's handler, so it may open another dialog and block there
    // until that one ends.
    CNestingDlg(CWnd* pParent, std::function<void()> onOpen)
        : CDialog(NestingTemplate(), pParent), m_onOpen(std::move(onOpen)) {}

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry kEntries[] = {
            ON_BN_CLICKED(nesting::kOpen, &CNestingDlg::OnOpen)};
        static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
        return &kMap;
    }

private:
    void OnOpen() { m_onOpen(); }

    std::function<void()> m_onOpen;
};

// The dialog must have its window and nID must name one of its buttons, because neither the lookup
// nor the cast is checked.
CButton& Button(CDialog& dialog, int nID) { return *static_cast<CButton*>(dialog.GetDlgItem(nID)); }

TEST(ModalTest, DoModalReturnsTheResultOfTheButtonThatEndedIt) {
    for (int nButton : {IDOK, IDCANCEL}) {
        ModalScript script;
        script.Expect(nesting::kTemplate, [&](CDialog& dlg) { ClickButton(Button(dlg, nButton)); });
        CNestingDlg dialog(nullptr, [] {});
        EXPECT_EQ(dialog.DoModal(), nButton);
        // DoModal destroys the window before it returns, while the C++ object lives on and its
        // members can still be read.
        EXPECT_FALSE(dialog.IsWindow());
    }
}

TEST(ModalTest, HelpFromANestedDialogReachesTheMainWindowTwoOwnersUp) {
    CTestFrame frame;
    ModalScript script;
    // The outer dialog's "&Open" runs an inner one without a parent: its owner becomes the
    // active window, the outer dialog, whose owner is the frame.
    CNestingDlg outer(&frame, [] {
        CNestingDlg inner(nullptr, [] {});
        inner.DoModal();
    });
    script
        .Expect(nesting::kTemplate,
                [&](CDialog& dlg) {
                    // Returns only after the inner dialog has ended, so the outer one is closed
                    // after it and not underneath it.
                    ClickButton(Button(dlg, nesting::kOpen));
                    dlg.EndDialog(IDOK);
                })
        .Expect(nesting::kTemplate, [&](CDialog& dlg) {
            EXPECT_EQ(dlg.GetOwner(), &outer);
            ClickButton(Button(dlg, 32771));
            // The click delivers the command at once, so the frame's count can be read while the
            // inner dialog is still open.
            EXPECT_EQ(frame.m_nUsage, 1);
            // A different result from the outer dialog's IDOK, so the two cannot be mistaken for
            // each other in the check of DoModal.
            dlg.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(script.Opened().size(), 2u);
}

TEST(ModalTest, AControlsClickItsDialogDoesNotHandleStopsThere) {
    ModalScript script;
    int nOuterOpens = 0;
    CNestingDlg outer(nullptr, [&] {
        ++nOuterOpens;
        CDialog inner(NestingTemplate());  // no handler for its own "&Open"
        inner.DoModal();
    });
    script
        .Expect(nesting::kTemplate,
                [&](CDialog& dlg) {
                    ClickButton(Button(dlg, nesting::kOpen));
                    dlg.EndDialog(IDOK);
                })
        .Expect(nesting::kTemplate, [&](CDialog& dlg) {
            ClickButton(Button(dlg, nesting::kOpen));  // a control id, not a command id
            dlg.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(outer.DoModal(), IDOK);
    // The outer dialog would have handled the same id. Had the inner click climbed to its owner,
    // the count would be 2 and a third dialog would have opened.
    EXPECT_EQ(nOuterOpens, 1);
}

TEST(ModalTest, AModelessWindowStaysUsableWhileAModalDialogBlocksItsOwner) {
    CTestFrame frame;
    int nModelessClicks = 0;
    int nOwnerClicks = 0;
    CNestingDlg modeless(&frame, [&] { ++nModelessClicks; });
    ShowModeless(modeless, NestingTemplate());
    CNestingDlg owner(&frame, [&] { ++nOwnerClicks; });
    ShowModeless(owner, NestingTemplate());

    ModalScript script;
    // Both clicks are made while the modal dialog is open: the first goes to a window that does
    // not own it, the second to its owner.
    script.Expect(nesting::kTemplate, [&](CDialog& dlg) {
        ClickButton(Button(modeless, nesting::kOpen));
        ClickButton(Button(owner, nesting::kOpen));
        dlg.EndDialog(IDOK);
    });
    CNestingDlg modal(&owner, [] {});
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_EQ(nModelessClicks, 1);
    EXPECT_EQ(nOwnerClicks, 0);
    // The same click works once the modal dialog has ended. The count is then 1 and not 2, so the
    // earlier click was dropped and not merely delayed.
    ClickButton(Button(owner, nesting::kOpen));
    EXPECT_EQ(nOwnerClicks, 1);
}

TEST(ModalTest, EndDialogDuringInitialisationSkipsTheEventLoop) {
    class CEndsAtOnceDlg : public CDialog {
    public:
        CEndsAtOnceDlg() : CDialog(NestingTemplate()) {}

    protected:
        BOOL OnInitDialog() override {
            // No button of the template has the id 42, so DoModal can have got this result only
            // from here.
            EndDialog(42);
            return TRUE;
        }
    } dialog;
    // The script has no steps; its empty list of opened dialogs shows that DoModal returned
    // without entering the modal state.
    ModalScript script;  // no dialog may become modal
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_TRUE(script.Opened().empty());
}

}  // namespace

/*
 * Checks the life of the help window: F1 or a dialog's help button opens it, the main frame holds
 * it, and closing it empties the frame's pointer. The tests read that pointer afresh after each
 * step, since a closed window's object may be gone, and run the pending events before they expect
 * it to be null.
 */
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ShellFixture.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtNative.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"
#include "support/UserInput.h"
#include "ui/CLittleHelpDlg.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace {

class HelpWindowTest : public ShellFixture {
protected:
    CLittleHelpDlg* HelpWindow() { return Frame().m_pHelpDlg.get(); }

    // The reference holds only until the window is closed; after that HelpWindow has to be asked
    // again.
    CLittleHelpDlg& PressF1() {
        PressKey(Qt::Key_F1);
        EXPECT_NE(HelpWindow(), nullptr);
        return *HelpWindow();
    }
};

}  // namespace

TEST_F(HelpWindowTest, F1TwiceShowsOneWindowAndRaisesIt) {
    Start();
    CLittleHelpDlg& help = PressF1();
    EXPECT_TRUE(help.IsWindowVisible());
    EXPECT_EQ(QtWidget(help)->windowTitle(), QStringLiteral("The Little Help"));
    EXPECT_EQ(help.m_pOwner, &Frame());
    PressF1();
    // The same address as before means that the second F1 reused the window.
    EXPECT_EQ(HelpWindow(), &help);
    EXPECT_TRUE(help.IsWindowVisible());
}

TEST_F(HelpWindowTest, EveryWayOfClosingLetsTheNextF1OpenAFreshWindow) {
    const struct {
        const char* pszName;
        std::function<void(CDialog&)> close;
    } kWays[] = {
        {"Thank You", [](CDialog& help) { ClickButton(*help.GetDlgItem(IDOK)); }},
        {"Enter", [](CDialog& help) { PressEnter(help); }},
        {"Escape", [](CDialog& help) { PressEscape(help); }},
        {"close box", [](CDialog& help) { ClickCloseBox(help); }},
    };
    Start();
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.pszName);
        CLittleHelpDlg& help = PressF1();
        // QPointer becomes null when the widget is deleted, so the check after closing works
        // whether the window was deleted at once or only hidden.
        const QPointer<QWidget> pWindow = QtWidget(help);
        way.close(help);  // the window may be deleted from here on
        EXPECT_TRUE(!pWindow || !pWindow->isVisible());
        ProcessEvents();
        EXPECT_EQ(HelpWindow(), nullptr);
        EXPECT_TRUE(PressF1().IsWindowVisible());
        // Closes the fresh window as well, so that the next way starts without one.
        way.close(*HelpWindow());
        ProcessEvents();
    }
}

TEST_F(HelpWindowTest, HelpButtonOfAModalDialogOpensAUsableHelpWindow) {
    Start();
    // Set only inside the script, so the last check also fails if the dialog never got that far.
    bool bHelpUsable = false;
    ModalScript script;
    script.Expect(IDD_CREATE_CLASS, [&](CDialog& dialog) {
        ClickButton(*dialog.GetDlgItem(ID_USAGE));
        ASSERT_NE(HelpWindow(), nullptr);
        bHelpUsable = HelpWindow()->IsWindowVisible() && HelpWindow()->IsWindowEnabled();
        // The help window goes first, while the modal loop still runs; Escape then ends that loop
        // and lets DoModal return.
        ClickButton(*HelpWindow()->GetDlgItem(IDOK));
        ProcessEvents();
        EXPECT_EQ(HelpWindow(), nullptr) << "Thank You works beside the modal dialog";
        PressEscape(dialog);
    });
    CDialog createClass(IDD_CREATE_CLASS, &ActiveView());
    createClass.DoModal();
    EXPECT_TRUE(bHelpUsable);
}

/*
 * Drives the main window end to end: a test starts the program through the fixture, sends
 * commands, keys or Qt events, and reads the outcome from the Qt widgets, the frame or the
 * profile. What outlasts a run goes through the profile at ProfilePath(), so keys are seeded
 * before Start() and read back after a close. Message boxes and file dialogs take scripted
 * answers, which have to be set before the action that raises them. Window changes that finish in
 * the event loop need ProcessEvents() before they are checked.
 */
#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <filesystem>
#include <functional>

#include "DocumentFiles.h"
#include "ShellFixture.h"
#include "framework/core/MessageBoxService.h"
#include "framework/core/Profile.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "resources/ResourceIds.h"
#include "ui/CQuillmarkApp.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace {

class MainFrameTest : public ShellFixture {
protected:
    // Asks Frame() anew on each call, so a test that exits and starts again gets the window of the
    // current run.
    QMainWindow* Window() { return QtMainWindow(Frame()); }

    // Opens its own Profile each time, so it reads what has been written so far. The default lies
    // far from the coordinates the tests expect, so a missing key fails the comparison.
    int WindowKey(const char* pszKey) {
        return Profile(ProfilePath()).GetProfileInt("window", pszKey, -99999);
    }

    // The texts of the menu bar's menu pszMenu, as it shows when opened.
    std::vector<std::string> MenuTexts(const char* pszMenu) {
        for (QAction* pAction : Window()->menuBar()->actions()) {
            if (pAction->text() != QString::fromUtf8(pszMenu)) continue;
            QMenu* pMenu = pAction->menu();
            // The menu is never really opened, so the signal is sent by hand; entries that are
            // filled in or hidden at opening time are up to date only after it.
            Q_EMIT pMenu->aboutToShow();
            std::vector<std::string> texts;
            for (const QAction* pItem : pMenu->actions()) {
                // A separator has an empty text and so shows up as "" in the expected lists.
                // Mnemonics and the shortcut after the tab stay in the text.
                if (pItem->isVisible()) texts.push_back(pItem->text().toStdString());
            }
            return texts;
        }
        // An ASSERT cannot be used in a function that returns a value, so this records the failure
        // and lets the caller go on with an empty list.
        ADD_FAILURE() << "no menu " << pszMenu;
        return {};
    }

    std::string MessagePane() { return Frame().m_wndStatusBar.GetPaneText(0).str(); }
};

}  // namespace

TEST_F(MainFrameTest, RectangleIsWrittenOnCloseAndRestoredAtTheNextStart) {
    Start();
    Window()->setGeometry(40, 50, 700, 500);
    // Maximised after the rectangle is set: the keys must hold the normal rectangle, not the one
    // that fills the screen.
    Window()->showMaximized();
    CloseAndExit();
    EXPECT_EQ(WindowKey("lft"), 40);
    EXPECT_EQ(WindowKey("top"), 50);
    // The right and bottom keys are exclusive edges: 40 + 700 = 740 and 50 + 500 = 550, one more
    // than QRect::right() and bottom() give.
    EXPECT_EQ(WindowKey("rgt"), 740);
    EXPECT_EQ(WindowKey("btm"), 550);

    // The second run reads the keys the first one wrote, as both use the same profile.
    Start();
    EXPECT_EQ(Window()->geometry(), QRect(40, 50, 700, 500));
    EXPECT_FALSE(Window()->isMaximized()) << "the show state is the one the program started with";
}

TEST_F(MainFrameTest, RectangleIsWrittenEvenWhenTheCloseIsCancelled) {
    Start();
    Window()->setGeometry(10, 20, 600, 400);
    // Modifies the document, so that closing the window raises a question that can be cancelled.
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    m_messages.QueueAnswer(IDCANCEL);
    Window()->close();
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(WindowKey("lft"), 10);
    // 20 + 400 = 420: the rectangle is in the profile although the window stayed open.
    EXPECT_EQ(WindowKey("btm"), 420);
}

TEST_F(MainFrameTest, RectangleOffEveryScreenComesBackOntoTheScreen) {
    Profile profile(ProfilePath());
    // From -9000 to -8400 is a width of 600, and from 100 to 500 a height of 400; the size must
    // survive while the position changes.
    profile.WriteProfileInt("window", "lft", -9000);
    profile.WriteProfileInt("window", "rgt", -8400);
    profile.WriteProfileInt("window", "top", 100);
    profile.WriteProfileInt("window", "btm", 500);
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Asks for an overlap and no exact position, since the size of the screen depends on the
    // machine.
    EXPECT_TRUE(screen.intersects(Window()->geometry())) << "on screen " << screen.width();
    EXPECT_EQ(Window()->geometry().size(), QSize(600, 400));
}

TEST_F(MainFrameTest, RecentFilesKeepTheFourLatestWithFile1First) {
    Start();
    // Five files for a list of four: "a", the oldest, has to drop out, and "e", opened last, comes
    // first.
    for (const char* pszName : {"a", "b", "c", "d", "e"}) {
        WriteDocument(File(pszName), pszName, "");
        // Set before the command, because the dialog runs inside it.
        AnswerFileDialog(File(pszName));
        Command(ID_FILE_OPEN);
    }
    const std::vector<std::string> file = MenuTexts("&File");
    const std::vector<std::string> expectedEntries = {"&1 " + File("e"), "&2 " + File("d"),
                                                      "&3 " + File("c"), "&4 " + File("b")};
    for (const std::string& entry : expectedEntries) {
        // The limit counts the three characters of "&1 " too, so paths of up to 41 characters are
        // compared here; the profile check below covers longer ones as well.
        if (entry.size() > 44) continue;  // shortened on long temporary paths
        EXPECT_NE(std::find(file.begin(), file.end(), entry), file.end()) << entry;
    }
    // The placeholder entry must go as soon as the list has a file.
    EXPECT_EQ(std::count(file.begin(), file.end(), "Recent File"), 0);

    CloseAndExit();
    const Profile profile(ProfilePath());
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1").str(), File("e"));
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File4").str(), File("b"));
}

TEST_F(MainFrameTest, RecentEntryThatNoLongerOpensLeavesTheList) {
    Profile profile(ProfilePath());
    // No document is written under "gone", so opening it fails, while "kept" exists and must move
    // up.
    profile.WriteProfileString("Recent File List", "File1", File("gone").c_str());
    profile.WriteProfileString("Recent File List", "File2", File("kept").c_str());
    WriteDocument(File("kept"), "", "");
    Start();  // File1 cannot be opened: a message and no window
    Command(ID_FILE_MRU_FILE1);
    // One message comes from the start and one from the command. The failure at the start leaves
    // the entry in place; otherwise the command would have opened "kept" and there would be a
    // child window.
    EXPECT_EQ(m_messages.Messages().size(), 2u);
    EXPECT_EQ(ChildCount(), 0);
    CloseAndExit();
    const Profile reread(ProfilePath());
    EXPECT_EQ(reread.GetProfileString("Recent File List", "File1").str(), File("kept"));
    EXPECT_EQ(reread.GetProfileString("Recent File List", "File2").str(), "");
}

TEST_F(MainFrameTest, RecentFileEntryOpensItsDocumentMaximised) {
    WriteDocument(File("old"), "old", "");
    Profile(ProfilePath()).WriteProfileString("Recent File List", "File2", File("old").c_str());
    Start();
    // The ids of the recent files are consecutive, so + 1 is the second entry. File1 was left
    // unset, and the gap must not shift File2 to the first id.
    Command(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(ActiveChild()->GetTitle(), CString("old"));
    EXPECT_TRUE(QtSubWindow(*ActiveChild())->isMaximized());
}

TEST_F(MainFrameTest, MenusFollowTheActiveDocumentWindow) {
    Start();
    // With a document window open the menu has Close, Save and Save As; the same menu is read
    // again below once no window is left.
    EXPECT_EQ(MenuTexts("&File"), (std::vector<std::string>{
                                      "&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S",
                                      "Save &As...", "", "Recent File", "", "E&xit"}));
    EXPECT_EQ(MenuTexts("Cl&ass"),
              (std::vector<std::string>{"&Open Description...", "Save Description &As...", "",
                                        "Code &Style..."}));
    // A second window on the same document, which is why both titles gain a number after the
    // colon.
    Command(ID_WINDOW_NEW);
    EXPECT_EQ(MenuTexts("&Window"),
              (std::vector<std::string>{"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "",
                                        "&1 Quillmark1:1", "&2 Quillmark1:2"}));
    // Closes the document together with both of its windows, so the menus fall back to their short
    // form.
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(MenuTexts("&File"), (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "",
                                                            "Recent File", "", "E&xit"}));
    EXPECT_EQ(MenuTexts("&Help"), (std::vector<std::string>{"&About Quillmark...", "&Usage\tF1"}));
    EXPECT_EQ(MenuTexts("Cl&ass"), (std::vector<std::string>{"Code &Style..."}));
    // Leaving the menu is not enough: the command itself must be disabled too, while Code Style
    // works without a document.
    EXPECT_FALSE(IsEnabled(ID_FILE_SAVE_AS));
    EXPECT_TRUE(IsEnabled(ID_CODE_STYLE));
}

TEST_F(MainFrameTest, TitleFollowsEveryChangeOfTheActiveWindowsState) {
    Start();
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("C++ Quillmark - [Quillmark1]"));
    struct Change {
        std::function<void()> act;
        const char* pszTitle;
    };
    // Each step starts from the state the one before it left, so the order matters. Brackets mark
    // a maximised window. The window number shows in the title only while maximised: after New
    // Window it is "Quillmark1", and maximising the same window gives "[Quillmark1:2]". Cascade
    // and Tile both end the maximised state.
    const Change changes[] = {
        {[&] { QtSubWindow(*ActiveChild())->showNormal(); }, "C++ Quillmark - Quillmark1"},
        {[&] { QtSubWindow(*ActiveChild())->showMaximized(); }, "C++ Quillmark - [Quillmark1]"},
        {[&] { QtSubWindow(*ActiveChild())->showMinimized(); }, "C++ Quillmark - Quillmark1"},
        {[&] { QtSubWindow(*ActiveChild())->showMaximized(); }, "C++ Quillmark - [Quillmark1]"},
        {[&] { Command(ID_WINDOW_CASCADE); }, "C++ Quillmark - Quillmark1"},
        {[&] { Command(ID_WINDOW_NEW); }, "C++ Quillmark - Quillmark1"},
        {[&] { Frame().MDIMaximize(*ActiveChild()); }, "C++ Quillmark - [Quillmark1:2]"},
        {[&] { Command(ID_WINDOW_TILE_HORZ); }, "C++ Quillmark - Quillmark1"},
        {[&] { Frame().MDIMaximize(*ActiveChild()); }, "C++ Quillmark - [Quillmark1:2]"},
        {[&] { Command(ID_FILE_CLOSE); }, "C++ Quillmark"},
    };
    for (const Change& change : changes) {
        change.act();
        // Lets state changes that arrive through the event loop reach the title before it is read.
        ProcessEvents();
        EXPECT_EQ(Window()->windowTitle().toStdString(), change.pszTitle);
    }
}

TEST_F(MainFrameTest, MDIKeysCloseTheActiveWindowAndGoToTheNextOrPreviousOne) {
    Start();
    Command(ID_WINDOW_NEW);
    Command(ID_WINDOW_NEW);
    const auto activeTitle = [&] { return ActiveChild()->GetTitle().str(); };
    ASSERT_EQ(activeTitle(), "Quillmark1:3");
    constexpr int kCtrl = Qt::ControlModifier;
    constexpr int kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The presses build on one another from ":3": forward wraps to ":1" and goes on to ":2", then
    // back to ":1", round to ":3" and to ":2". Qt reports Shift+Tab as Key_Backtab, but Key_Tab
    // with Shift has to work as well.
    struct Press {
        int nKey;
        int nModifiers;
        const char* pszActive;
    };
    // The keys go to the template box that has the focus; the windows follow the Window menu.
    for (const Press& press :
         {Press{Qt::Key_F6, kCtrl, "Quillmark1:1"}, Press{Qt::Key_Tab, kCtrl, "Quillmark1:2"},
          Press{Qt::Key_F6, kCtrlShift, "Quillmark1:1"},
          Press{Qt::Key_Backtab, kCtrlShift, "Quillmark1:3"},
          Press{Qt::Key_Tab, kCtrlShift, "Quillmark1:2"}}) {
        PressKey(press.nKey, press.nModifiers);
        EXPECT_EQ(activeTitle(), press.pszActive);
    }
    // The window active before the closed one takes its place, maximised as that was.
    const QMdiSubWindow* pActiveBefore = QtSubWindow(*Frame().GetChildren()[2]);  // ":3"
    // Closes ":2", the window the last press made active; ":3" was active just before it.
    PressKey(Qt::Key_F4, kCtrl);
    ProcessEvents();
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_EQ(QtSubWindow(*ActiveChild()), pActiveBefore);
    EXPECT_TRUE(pActiveBefore->isMaximized());
    PressKey(Qt::Key_F4, kCtrl);
    ProcessEvents();
    ASSERT_EQ(ChildCount(), 1);
    // The last window of a modified document asks first, as its close box does.
    TypeInto(ActiveView(), IDC_HFILE_HEADER, QStringLiteral("x"));
    // Cancel keeps the window, and the single message below shows that closing the two earlier
    // windows asked nothing.
    m_messages.QueueAnswer(IDCANCEL);
    PressKey(Qt::Key_F4, kCtrl);
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_EQ(m_messages.Messages().size(), 1U);
    // No discards the change, so this time the last window closes.
    m_messages.QueueAnswer(IDNO);
    PressKey(Qt::Key_F4, kCtrl);
    ProcessEvents();
    EXPECT_EQ(ChildCount(), 0);
}

TEST_F(MainFrameTest, TileKeepsTheMinimisedWindowsInTheirRowAtTheBottom) {
    Start();
    // Four more windows beside the one from the start make five.
    for (int i = 0; i < 4; ++i) Command(ID_WINDOW_NEW);
    const std::vector<CMDIChildWnd*> children = Frame().GetChildren();
    ASSERT_EQ(children.size(), 5U);
    // Windows 1 and 3 lie between the ones to be tiled, so tiling has to skip them rather than
    // stop at the first.
    std::vector<QMdiSubWindow*> icons{QtSubWindow(*children[1]), QtSubWindow(*children[3])};
    // Takes the windows out of the maximised state before two of them are minimised.
    Command(ID_WINDOW_CASCADE);
    for (QMdiSubWindow* pIcon : icons) {
        pIcon->showMinimized();
        ASSERT_TRUE(pIcon->isMinimized());
    }
    Command(ID_WINDOW_TILE_HORZ);
    const QRect area = QtMdiArea(Frame())->viewport()->rect();
    // The icons stand side by side from the left edge, each starting where the widths before it
    // end. Both sides of the comparison use QRect's inclusive bottom, so they meet without an
    // offset.
    const auto expectIconRow = [&] {
        int x = 0;
        for (const QMdiSubWindow* pIcon : icons) {
            EXPECT_EQ(pIcon->geometry().bottomLeft(), QPoint(x, area.bottom()));
            x += pIcon->width();
        }
    };
    expectIconRow();
    // The tiles must lie inside the area and clear of the icons and of one another.
    for (const size_t nTile : {0U, 2U, 4U}) {
        const QRect tile = QtSubWindow(*children[nTile])->geometry();
        EXPECT_TRUE(area.contains(tile)) << nTile;
        for (const QMdiSubWindow* pIcon : icons) {
            EXPECT_FALSE(tile.intersects(pIcon->geometry())) << nTile;
        }
        for (const size_t nOther : {0U, 2U, 4U}) {
            if (nOther != nTile) {
                EXPECT_FALSE(tile.intersects(QtSubWindow(*children[nOther])->geometry()));
            }
        }
    }
    // Icons moved away, and covered by a window: Arrange Icons brings them back, in view.
    icons[0]->move(200, 40);
    icons[1]->move(10, 10);
    // Fills the whole area and goes on top, so the icons are hidden until the command raises them.
    QtSubWindow(*children[0])->setGeometry(area);
    QtSubWindow(*children[0])->raise();
    Command(ID_WINDOW_ARRANGE);
    expectIconRow();
    // childAt() may return a widget inside the icon's window instead of the window itself, so
    // either one counts.
    const QWidget* pOnTop = QtMdiArea(Frame())->viewport()->childAt(icons[1]->geometry().center());
    EXPECT_TRUE(pOnTop == icons[1] || icons[1]->isAncestorOf(pOnTop));
}

TEST_F(MainFrameTest, StatusBarShowsReadyOrThePromptUnderThePointer) {
    Start();
    EXPECT_EQ(MessagePane(), "Ready");
    // What a menu item or toolbar button sends while the pointer is over it.
    QtCommandAction(Frame(), ID_FILE_NEW)->showStatusText(Window());
    EXPECT_EQ(MessagePane(), "Create a new document");
    QtCommandAction(Frame(), ID_USAGE)->showStatusText(Window());
    EXPECT_EQ(MessagePane(), "Receive a little Help");
    QtCommandAction(Frame(), ID_CODE_STYLE)->showStatusText(Window());
    EXPECT_EQ(MessagePane(), "Choose the code style of the files Create Class writes");
    // An empty tip is what Qt sends when the pointer leaves; the frame has to turn it into "Ready"
    // rather than blank the pane.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(Window(), &leave);
    EXPECT_EQ(MessagePane(), "Ready");
    // The lock keys' panes: off on a platform that cannot tell.
    EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1).str(), "");
    EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(2).str(), "");
}

TEST_F(MainFrameTest, ToolbarHasNewOpenSaveAndHelpAndBothBarsToggle) {
    Start();
    auto* pToolBar = Window()->findChild<QToolBar*>();
    ASSERT_NE(pToolBar, nullptr);
    const QList<QAction*> buttons = pToolBar->actions();
    // Four buttons and the separator between Save and Help.
    ASSERT_EQ(buttons.size(), 5);
    // Compares pointers: the toolbar must hold the command's own action, so that enabling or
    // checking it shows everywhere at once.
    EXPECT_EQ(buttons[0], QtCommandAction(Frame(), ID_FILE_NEW));
    EXPECT_EQ(buttons[1], QtCommandAction(Frame(), ID_FILE_OPEN));
    EXPECT_EQ(buttons[2], QtCommandAction(Frame(), ID_FILE_SAVE));
    EXPECT_TRUE(buttons[3]->isSeparator());
    EXPECT_EQ(buttons[4], QtCommandAction(Frame(), ID_USAGE));
    // value(0) gives an invalid size for a missing icon, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(buttons[0]->icon().availableSizes().value(0), QSize(16, 15));
    EXPECT_FALSE(buttons[2]->isEnabled()) << "Save follows the document";

    for (const UINT nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // The cast gives both branches one type, as QToolBar* and QStatusBar* do not convert to
        // each other.
        QWidget* pBar =
            nID == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(pToolBar) : Window()->statusBar();
        Command(nID);
        EXPECT_FALSE(pBar->isVisible());
        EXPECT_FALSE(QtCommandAction(Frame(), nID)->isChecked());
        // The second command must bring back both the bar and its check mark.
        Command(nID);
        EXPECT_TRUE(pBar->isVisible());
        EXPECT_TRUE(QtCommandAction(Frame(), nID)->isChecked());
    }
}

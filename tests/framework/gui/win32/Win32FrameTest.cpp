// The Win32 backend's main frame: the system's MDI client with the framework's document frames,
// the frame title rule and the menu bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CArchive.h"
#include "framework/core/CDocument.h"
#include "framework/gui/CFormView.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CMultiDocTemplate.h"
#include "framework/gui/CStatusBar.h"
#include "framework/gui/CToolBar.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/win32/MessageLoop.h"
#include "framework/gui/win32/Win32Native.h"
#include "resources/ResourceIds.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// A document without content: Serialize reads and writes nothing, so the tests depend on frames
// and titles alone.
class CTestDoc : public CDocument {
public:
    void Serialize(CArchive&) override {}
};

class CTestView : public CFormView {
public:
    CTestView() : CFormView(IDD_QUILLMARK_FORM) {}
};

// A main frame with a toolbar and a status bar, made as the program makes its own.
class CBarsFrame : public CMDIFrameWnd {
public:
    // The base class goes first, as the bars are made inside the frame it sets up. A result of -1
    // reports failure, and 0 lets the creation go on.
    int OnCreate() override {
        static constexpr UINT kButtons[] = {ID_FILE_NEW, ID_FILE_OPEN};
        static constexpr UINT kIndicators[] = {CStatusBar::ID_SEPARATOR, ID_INDICATOR_CAPS};
        if (CMDIFrameWnd::OnCreate() == -1) return -1;
        // The || chain stops at the first failure, so the bitmap and the buttons are given only to
        // a toolbar that exists.
        if (!m_wndToolBar.Create(*this, ID_VIEW_TOOLBAR) ||
            !m_wndToolBar.LoadBitmap(IDR_MAINFRAME) || !m_wndToolBar.SetButtons(kButtons)) {
            return -1;
        }
        return m_wndStatusBar.Create(*this, ID_VIEW_STATUS_BAR) &&
                       m_wndStatusBar.SetIndicators(kIndicators)
                   ? 0
                   : -1;
    }

private:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
};

// The framework's shell on the program's resources, without the program's windows.
class CTestApp : public CWinApp {
public:
    // The document template and the frame's menus are in place before the frame is handed over and
    // shown. FALSE means the frame could not be loaded; the fixture reports that as a test
    // failure.
    BOOL InitInstance() override {
        AddDocTemplate(std::make_unique<CMultiDocTemplate>(
            IDR_QUILLMARK_TYPE, [] { return std::make_unique<CTestDoc>(); },
            [] { return std::make_unique<CTestView>(); }));
        auto pFrame = std::make_unique<CBarsFrame>();
        if (!pFrame->LoadFrame(IDR_MAINFRAME, *this)) return FALSE;
        pFrame->SetDocumentMenu(IDR_QUILLMARK_TYPE);
        // The move leaves pFrame empty, so from here on the frame is reached through GetMainFrame.
        SetMainFrame(std::move(pFrame));
        GetMainFrame()->ShowWindow(SW_SHOW);
        return TRUE;
    }
};

// Narrows each UTF-16 unit to a char, which is right for ASCII titles only. A title longer than
// 255 characters is cut.
std::string Title(const CWnd& wnd) {
    wchar_t szTitle[256] = {};
    GetWindowTextW(HwndOf(wnd), szTitle, 256);
    std::string title;
    for (const wchar_t* p = szTitle; *p; ++p) title += static_cast<char>(*p);
    return title;
}

// Looks the menu up by its place on the bar, counted from 0, and keeps the & that marks the access
// key, so callers compare with "&File".
std::string MenuBarText(const CMDIFrameWnd& frame, int nPosition) {
    wchar_t szText[64] = {};
    GetMenuStringW(GetMenu(HwndOf(frame)), static_cast<UINT>(nPosition), szText, 64, MF_BYPOSITION);
    std::string text;
    for (const wchar_t* p = szText; *p; ++p) text += static_cast<char>(*p);
    return text;
}

// GetWindowRect answers in screen coordinates. The rectangle is mapped as two points, its top left
// and bottom right corners, into the frame's client area, so that rectangles of different child
// windows can be compared.
RECT RectInFrame(const CMDIFrameWnd& frame, HWND hWnd) {
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, HwndOf(frame), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

bool HasScrollBars(HWND hWnd) {
    return (GetWindowLongW(hWnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

// The items of the popup menu open now, read from a thread timer while the menu runs, which
// it then closes.
std::vector<std::wstring> g_openMenuItems;

// A tick may come before the menu is up; it then does nothing and the next one tries again. #32768
// is the system's window class for popup menus, and MN_GETHMENU gives the menu such a window
// shows.
void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR, DWORD) {
    const HWND hPopup = FindWindowW(L"#32768", nullptr);
    if (!hPopup || !IsWindowVisible(hPopup)) return;
    const auto hMenu = reinterpret_cast<HMENU>(SendMessageW(hPopup, MN_GETHMENU, 0, 0));
    g_openMenuItems.clear();
    for (int nItem = 0; nItem < GetMenuItemCount(hMenu); ++nItem) {
        wchar_t szText[64] = {};
        GetMenuStringW(hMenu, static_cast<UINT>(nItem), szText, 64, MF_BYPOSITION);
        // A separator has no text and is left out, so the list's size counts the items with text.
        if (*szText) g_openMenuItems.emplace_back(szText);
    }
    // Ends the menu's own message loop, without which the test would stay inside it.
    EndMenu();
}

class Win32FrameTest : public ::testing::Test {
protected:
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed start is
    // noted and the test body still runs.
    Win32FrameTest() : m_appData("APPDATA", m_dir.File("appdata").c_str()) {
        EXPECT_TRUE(m_app.InitInstance());
    }

    CMDIFrameWnd& Frame() { return *m_app.GetMainFrame(); }
    // Sends a command as a menu or button would, but only if it is enabled, then runs the messages
    // it left waiting so that titles and menus are up to date for the caller. A failed ASSERT_TRUE
    // leaves this function, not the calling test.
    void Command(UINT nID) {
        ASSERT_TRUE(Frame().IsCommandEnabled(nID)) << nID;
        Frame().OnCmdMsg(nID, BN_CLICKED);
        MessageLoop::ProcessPending();
    }

    // The order of these members matters: the directory gives APPDATA its path, and APPDATA is set
    // before the application is made. They are destroyed in reverse, so the application goes while
    // both still stand.
    TempDir m_dir;
    ScopedEnv m_appData;
    CTestApp m_app;
};

TEST_F(Win32FrameTest, TheTitleShowsTheActiveDocumentAndAMaximisedFrameInBrackets) {
    EXPECT_EQ(Title(Frame()), "C++ Quillmark");
    EXPECT_EQ(MenuBarText(Frame(), 0), "&File");
    EXPECT_EQ(MenuBarText(Frame(), 3), "&Help") << "menu 2 without a document frame";
    Command(ID_FILE_NEW);
    CMDIChildWnd* pFirst = Frame().MDIGetActive();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(Title(Frame()), "C++ Quillmark - Quillmark1");
    EXPECT_EQ(MenuBarText(Frame(), 3), "&Window") << "menu 3 with one";

    Frame().MDIMaximize(*pFirst);
    MessageLoop::ProcessPending();
    EXPECT_EQ(Title(Frame()), "C++ Quillmark - [Quillmark1]");

    Command(ID_WINDOW_NEW);
    EXPECT_EQ(Title(*pFirst), "Quillmark1:1");
    EXPECT_EQ(Title(*Frame().MDIGetActive()), "Quillmark1:2");
    // The MDI client lists both frames at the end of the Window menu, under a separator.
    const HMENU hWindowMenu = GetSubMenu(GetMenu(HwndOf(Frame())), 3);
    const int nItems = GetMenuItemCount(hWindowMenu);
    // Four items of the menu's own, one separator and the two document frames.
    ASSERT_EQ(nItems, 4 + 1 + 2);
    wchar_t szLast[64] = {};
    GetMenuStringW(hWindowMenu, static_cast<UINT>(nItems - 1), szLast, 64, MF_BYPOSITION);
    EXPECT_NE(std::wstring(szLast).find(L"Quillmark1:2"), std::wstring::npos);
    Frame().MDIMaximize(*Frame().MDIGetActive());
    MessageLoop::ProcessPending();
    EXPECT_EQ(Title(Frame()), "C++ Quillmark - [Quillmark1:2]");

    SendMessageW(MdiClientOf(Frame()), WM_MDIRESTORE,
                 reinterpret_cast<WPARAM>(HwndOf(*Frame().MDIGetActive())), 0);
    MessageLoop::ProcessPending();
    // Unlike the maximised title, this one names the document without the window's number, though
    // the active frame is still the second.
    EXPECT_EQ(Title(Frame()), "C++ Quillmark - Quillmark1");

    // One command closes the document with both its frames, so no frame is active afterwards and
    // the bar goes back to the menu without documents.
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(Frame().MDIGetActive(), nullptr);
    EXPECT_EQ(Title(Frame()), "C++ Quillmark");
    EXPECT_EQ(MenuBarText(Frame(), 3), "&Help");
}

TEST_F(Win32FrameTest, TheMdiAreaFillsTheFrameBetweenItsBars) {
    RECT client{};
    GetClientRect(HwndOf(Frame()), &client);
    const RECT toolBar =
        RectInFrame(Frame(), Frame().GetFrameNative().controlBars.at(ID_VIEW_TOOLBAR));
    const RECT statusBar =
        RectInFrame(Frame(), Frame().GetFrameNative().controlBars.at(ID_VIEW_STATUS_BAR));
    const RECT mdiArea = RectInFrame(Frame(), MdiClientOf(Frame()));
    EXPECT_EQ(toolBar.top, 0);
    // Rules out a toolbar of no height, with which the MDI area could start at 0 and still pass
    // the next check.
    EXPECT_GT(toolBar.bottom, 0);
    EXPECT_EQ(mdiArea.top, toolBar.bottom);
    EXPECT_EQ(mdiArea.bottom, statusBar.top);
    EXPECT_EQ(statusBar.bottom, client.bottom);
    EXPECT_EQ(mdiArea.left, 0);
    EXPECT_EQ(mdiArea.right, client.right);
}

// The MDI client hides its scroll bars at its first update when nothing reaches past its
// edges; shown until then, they would make the whole area be laid out and painted again.
TEST_F(Win32FrameTest, TheMdiAreaHasNoScrollBarsWhileNothingReachesPastIt) {
    const HWND hClient = MdiClientOf(Frame());
    EXPECT_FALSE(HasScrollBars(hClient)) << "empty, before the first message loop";
    Command(ID_FILE_NEW);
    ASSERT_NE(Frame().MDIGetActive(), nullptr);
    EXPECT_FALSE(HasScrollBars(hClient)) << "a document frame inside";
}

TEST_F(Win32FrameTest, DocumentCommandsWantADocumentFrameAndUnhandledOnesAreDisabled) {
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_FILE_SAVE_AS));
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_WINDOW_CASCADE));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_FILE_NEW));
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_EDIT_COPY));
    Command(ID_FILE_NEW);
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_FILE_SAVE_AS));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_WINDOW_CASCADE));
    // A document frame alone does not enable this command: nothing in this shell handles it.
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_EDIT_COPY));
}

// Alt+- in a document window opens that window's system menu, with the classic document
// window's items and keys, whether the window is maximised or not.
TEST_F(Win32FrameTest, AltMinusOpensTheDocumentWindowsSystemMenu) {
    Command(ID_FILE_NEW);
    const HWND hClient = FindWindowExW(HwndOf(Frame()), nullptr, L"MDICLIENT", nullptr);
    const auto hChild = reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0));
    ASSERT_NE(hChild, nullptr);
    for (const int nShow : {SW_SHOWMAXIMIZED, SW_SHOWNORMAL}) {
        SCOPED_TRACE(nShow);
        ShowWindow(hChild, nShow);
        MessageLoop::ProcessPending();
        // Emptied for each pass, or the items read in the maximised pass could satisfy the checks
        // of the second.
        g_openMenuItems.clear();
        // Set before the key is posted: the menu runs a message loop of its own inside
        // ProcessPending, and the timer's tick in that loop is what reads the menu and closes it.
        const UINT_PTR nTimer = SetTimer(nullptr, 0, 50, ReadOpenMenu);
        // Without a focus window in this thread the key goes to the document frame itself.
        const HWND hFocus = GetFocus() ? GetFocus() : hChild;
        PostMessageW(hFocus, WM_SYSCHAR, '-', 1 << 29);  // bit 29: Alt is held
        MessageLoop::ProcessPending();
        KillTimer(nullptr, nTimer);
        const auto has = [](const wchar_t* pszItem) {
            return std::find(g_openMenuItems.begin(), g_openMenuItems.end(), pszItem) !=
                   g_openMenuItems.end();
        };
        EXPECT_TRUE(has(L"&Close\tCtrl+F4")) << g_openMenuItems.size() << " items";
        EXPECT_TRUE(has(L"Nex&t\tCtrl+F6"));
        EXPECT_TRUE(has(L"&Restore"));
    }
}

// Pointing at a system menu's item shows no prompt: its number (SC_RESTORE is 61728) is that
// of another string ("Unexpected file format.").
TEST_F(Win32FrameTest, TheSystemMenusItemsShowNoPrompt) {
    const HWND hFrame = HwndOf(Frame());
    const HWND hStatus = FindWindowExW(hFrame, nullptr, STATUSCLASSNAMEW, nullptr);
    ASSERT_NE(hStatus, nullptr);
    // Reads the first part of the status bar, number 0, where prompts appear.
    const auto message = [hStatus] {
        wchar_t szText[128] = {};
        SendMessageW(hStatus, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(szText));
        return std::wstring(szText);
    };
    const HMENU hSystem = GetSystemMenu(hFrame, FALSE);
    // With no MF_SYSMENU flag, the menu handle in lParam is what still tells the system menu from
    // a command menu, so both forms are tried.
    for (const UINT nFlags : {UINT{MF_SYSMENU}, UINT{0}}) {
        SendMessageW(hFrame, WM_MENUSELECT, MAKEWPARAM(SC_RESTORE, nFlags),
                     reinterpret_cast<LPARAM>(hSystem));
        EXPECT_EQ(message(), L"") << nFlags;
    }
    // The counterpart shows that the bar does react to WM_MENUSELECT; otherwise the empty texts
    // above would prove nothing.
    SendMessageW(hFrame, WM_MENUSELECT, MAKEWPARAM(ID_FILE_NEW, 0),
                 reinterpret_cast<LPARAM>(GetMenu(hFrame)));
    EXPECT_NE(message(), L"") << "a command's prompt is shown";
}

}  // namespace

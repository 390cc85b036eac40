// The Win32 backend's part of CMDIFrameWnd: a frame window with the system's MDI client, the
// menu bars and keys (FrameMenus), the bars laid out around the client, the window placement
// and the frame title.
#include <algorithm>

#include "framework/core/CDocument.h"
#include "framework/core/windows/WideText.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/WindowPlacementRecord.h"
#include "framework/gui/win32/FrameMenus.h"
#include "framework/gui/win32/MessageLoop.h"
#include "framework/gui/win32/ResourceImages.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

constexpr wchar_t kFrameClass[] = L"QuillmarkFrame";

CMDIFrameWnd* FrameOf(HWND hWnd) { return static_cast<CMDIFrameWnd*>(WindowObjectOf(hWnd)); }

// WM_MENUSELECT: the prompt of the menu item under the pointer (string nID) in the message
// pane, and the idle text once the menu closes. The system menus' items have none: their
// numbers (SC_RESTORE ...) are those of other strings.
void ShowMenuPrompt(const CMDIFrameWnd& frame, WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const UINT nFlags = HIWORD(wParam);
    const bool bSystemCommand = (nFlags & MF_SYSMENU) || (nID >= SC_SIZE && nID <= SC_CONTEXTHELP);
    CString strPrompt;
    if (nFlags == 0xFFFF && lParam == 0) {
        strPrompt.LoadString(AFX_IDS_IDLEMESSAGE);
    } else if (!(nFlags & (MF_POPUP | MF_SEPARATOR)) && nID != 0 && !bSystemCommand) {
        const UINT nPrompt =
            nID > ID_FILE_MRU_FILE1 && nID < ID_FILE_MRU_FILE1 + 16 ? ID_FILE_MRU_FILE1 : nID;
        strPrompt.LoadString(nPrompt);
    }
    SetMessageText(frame, strPrompt);
}

// Commands from menus, keys and the toolbar go to the frame; the window list's items and the
// system's own to the MDI client's handling.
LRESULT OnFrameCommand(CMDIFrameWnd& frame, HWND hWnd, WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const HWND hClient = frame.GetFrameNative().hMdiClient;
    if (nID < AFX_IDM_FIRST_MDICHILD) {
        BOOL bHandled = FALSE;
        GuardedCall([&] { bHandled = frame.OnCmdMsg(nID, BN_CLICKED); });
        if (bHandled) return 0;
    }
    return DefFrameProcW(hWnd, hClient, WM_COMMAND, wParam, lParam);
}

LRESULT CALLBACK FrameWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    CMDIFrameWnd* pFrame = FrameOf(hWnd);
    if (!pFrame) return DefFrameProcW(hWnd, nullptr, nMessage, wParam, lParam);
    CMDIFrameWnd& frame = *pFrame;
    const HWND hClient = frame.GetFrameNative().hMdiClient;
    switch (nMessage) {
        case WM_COMMAND:
            return OnFrameCommand(frame, hWnd, wParam, lParam);
        case WM_INITMENUPOPUP:
            if (!HIWORD(lParam)) {
                GuardedCall([&] {
                    frame.GetFrameNative().pMenus->OnInitMenuPopup(reinterpret_cast<HMENU>(wParam));
                });
            }
            return 0;
        case WM_MENUSELECT:
            ShowMenuPrompt(frame, wParam, lParam);
            return 0;
        case WM_SIZE:
            RecalcLayout(frame);
            return 0;
        case WM_ACTIVATE:
            // The control a document frame had the focus on gets it back, as it was.
            if (LOWORD(wParam) == WA_INACTIVE && IsChild(hWnd, GetFocus())) {
                frame.GetFrameNative().hLastFocus = GetFocus();
            }
            break;
        case WM_CLOSE:
            GuardedCall([&] { frame.OnClose(); });
            return 0;
        case WM_NCDESTROY:
            SetWindowObject(hWnd, nullptr);
            break;
        default:
            if (nMessage >= WM_USER && nMessage < 0xC000) {
                BOOL bHandled = FALSE;
                LRESULT lResult = 0;
                GuardedCall([&] { lResult = frame.OnWndMsg(nMessage, wParam, lParam, &bHandled); });
                if (bHandled) return lResult;
            }
            break;
    }
    return DefFrameProcW(hWnd, hClient, nMessage, wParam, lParam);
}

void RegisterFrameClass() {
    static const bool s_bRegistered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = FrameWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        windowClass.lpszClassName = kFrameClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)s_bRegistered;
}

// Alt+- opens the active document window's system menu, as the classic desktop does, with
// its first item selected. Wine hands the key to the frame's menu bar, which has no "-", so
// the frame's keys take it here and open the menu as a click on the window's icon would.
bool OpenDocumentSystemMenu(HWND hMdiClient, const MSG& msg) {
    if (msg.message != WM_SYSCHAR || msg.wParam != '-') return false;
    const auto hChild = reinterpret_cast<HWND>(SendMessageW(hMdiClient, WM_MDIGETACTIVE, 0, 0));
    if (!hChild) return false;
    RECT rc{};
    GetWindowRect(hChild, &rc);
    PostMessageW(hChild, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(hChild, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, MAKELPARAM(rc.left, rc.top));
    return true;
}

}  // namespace

CMDIFrameWnd::FrameNative::FrameNative() = default;

CMDIFrameWnd::FrameNative::~FrameNative() = default;

void AddControlBar(const CMDIFrameWnd& frame, UINT nID, HWND hBar, std::function<void()> idleWork,
                   std::function<void()> layoutWork) {
    CMDIFrameWnd::FrameNative& native = frame.GetFrameNative();
    native.controlBars[nID] = hBar;
    native.idleWork.push_back(std::move(idleWork));
    if (layoutWork) native.layoutWork.push_back(std::move(layoutWork));
}

void RecalcLayout(const CMDIFrameWnd& frame) {
    if (!frame.IsWindow()) return;
    const CMDIFrameWnd::FrameNative& native = frame.GetFrameNative();
    RECT client{};
    GetClientRect(HwndOf(frame), &client);
    for (const auto& [nID, hBar] : native.controlBars) {
        // The bar's own state: while the frame is hidden no bar counts as visible, and a
        // layout made then would be made again, and painted twice, once the frame shows.
        if (!(GetWindowLongW(hBar, GWL_STYLE) & WS_VISIBLE)) continue;
        // The bars size themselves to the frame's width.
        SendMessageW(hBar, nID == ID_VIEW_TOOLBAR ? TB_AUTOSIZE : WM_SIZE, 0, 0);
        RECT bar{};
        GetWindowRect(hBar, &bar);
        const int nHeight = bar.bottom - bar.top;
        if (nID == ID_VIEW_TOOLBAR) {
            client.top += nHeight;
        } else {
            client.bottom -= nHeight;
        }
    }
    if (native.hMdiClient) {
        MoveWindow(native.hMdiClient, client.left, client.top, client.right - client.left,
                   std::max(0L, client.bottom - client.top), TRUE);
    }
    for (const std::function<void()>& work : native.layoutWork) work();
}

void SetMessageText(const CMDIFrameWnd& frame, const CString& strText) {
    const auto& bars = frame.GetFrameNative().controlBars;
    if (const auto it = bars.find(ID_VIEW_STATUS_BAR); it != bars.end()) {
        SendMessageW(it->second, SB_SETTEXTW, 0,
                     reinterpret_cast<LPARAM>(WideFromUtf8(strText.view()).c_str()));
    }
}

CMDIFrameWnd::CMDIFrameWnd() : m_pFrameNative(std::make_unique<FrameNative>()) {}

CMDIFrameWnd::~CMDIFrameWnd() {
    m_children.clear();
    if (IsWindow()) {
        MessageLoop::SetFrameKeys(nullptr, nullptr);
        ::DestroyWindow(HwndOf(*this));
    }
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, CWinApp& app) {
    m_pApp = &app;
    RegisterFrameClass();
    m_strTitle.LoadString(nIDResource);
    const HWND hWnd = CreateWindowExW(0, kFrameClass, WideFromUtf8(m_strTitle.view()).c_str(),
                                      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    if (!hWnd) return FALSE;
    Win32Attach(*this, hWnd);
    SetWindowObject(hWnd, this);
    FrameNative& native = *m_pFrameNative;
    native.hFrameIcon = ResourceIcon(nIDResource);
    SendMessageW(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(native.hFrameIcon));
    SendMessageW(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(native.hFrameIcon));
    native.pMenus = std::make_unique<FrameMenus>(*this);
    if (const MenuResource* pMenu = FindMenuResource(nIDResource)) {
        native.hFrameMenu = native.pMenus->BuildMenuBar(*pMenu, &native.hFrameWindowMenu);
        SetMenu(hWnd, native.hFrameMenu);
    }
    native.pMenus->AddKeys(FindAcceleratorTable(nIDResource));
    MessageLoop::SetFrameKeys(hWnd, [this](MSG& msg) {
        const FrameNative& frame = *m_pFrameNative;
        return (frame.hMdiClient && (TranslateMDISysAccel(frame.hMdiClient, &msg) ||
                                     OpenDocumentSystemMenu(frame.hMdiClient, msg))) ||
               frame.pMenus->TranslateKey(msg);
    });
    if (OnCreate() == -1) return FALSE;
    // Once, with every bar made: each bar's own layout would move the others again.
    RecalcLayout(*this);
    OnIdleUpdateCmdUI();
    return TRUE;
}

int CMDIFrameWnd::OnCreate() {
    CLIENTCREATESTRUCT client{};
    client.hWindowMenu = m_pFrameNative->hFrameWindowMenu;
    client.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    m_pFrameNative->hMdiClient =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                        WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0, 0,
                        0, HwndOf(*this), nullptr, GetModuleHandleW(nullptr), &client);
    if (!m_pFrameNative->hMdiClient) return -1;
    // An empty MDI area needs no scroll bars; the MDI client shows them once a frame reaches
    // past its edges. Left to it, the styles' bars would stay until its first update in the
    // message loop, and the whole area would be laid out and painted again then.
    ShowScrollBar(m_pFrameNative->hMdiClient, SB_BOTH, FALSE);
    return 0;
}

void CMDIFrameWnd::SetDocumentMenu(UINT nIDResource) {
    FrameNative& native = *m_pFrameNative;
    native.hDocumentIcon = ResourceIcon(nIDResource);
    if (const MenuResource* pMenu = FindMenuResource(nIDResource)) {
        native.hDocumentMenu = native.pMenus->BuildMenuBar(*pMenu, &native.hDocumentWindowMenu);
    }
}

void CMDIFrameWnd::DestroyChild(CMDIChildWnd& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const auto& pChild) { return pChild.get() == &child; });
    if (it == m_children.end()) return;
    // The MDI client activates the frame that was active before, as the system does.
    std::unique_ptr<CMDIChildWnd> pGone = std::move(*it);
    m_children.erase(it);
    pGone.reset();
    OnMDIActivate();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    const HWND hClient = m_pFrameNative->hMdiClient;
    const auto hActive =
        hClient ? reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0)) : nullptr;
    for (const auto& pChild : m_children) {
        if (hActive && HwndOf(*pChild) == hActive) return pChild.get();
    }
    return nullptr;
}

void CMDIFrameWnd::MDIMaximize(CMDIChildWnd& child) {
    if (child.IsWindow()) {
        SendMessageW(m_pFrameNative->hMdiClient, WM_MDIMAXIMIZE,
                     reinterpret_cast<WPARAM>(HwndOf(child)), 0);
    }
    OnUpdateFrameTitle();
}

// The menu bar of the document type while a document frame is active; the MDI client then
// lists the frames in its Window menu.
void CMDIFrameWnd::OnMDIActivate() {
    const FrameNative& native = *m_pFrameNative;
    const bool bDocument = MDIGetActive() && native.hDocumentMenu;
    const HMENU hMenu = bDocument ? native.hDocumentMenu : native.hFrameMenu;
    if (hMenu && native.hMdiClient && GetMenu(HwndOf(*this)) != hMenu) {
        SendMessageW(native.hMdiClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu),
                     reinterpret_cast<LPARAM>(bDocument ? native.hDocumentWindowMenu
                                                        : native.hFrameWindowMenu));
    }
    // The Window menu's list of the document frames, as they are now.
    if (native.hMdiClient) SendMessageW(native.hMdiClient, WM_MDIREFRESHMENU, 0, 0);
    DrawMenuBar(HwndOf(*this));
    OnUpdateFrameTitle();
    OnIdleUpdateCmdUI();
}

// The active document's title after the program's name; while a document frame is
// maximised the MDI client itself adds " - [frame title]" to the program's name.
void CMDIFrameWnd::OnUpdateFrameTitle() {
    if (!IsWindow()) return;
    CString strTitle = m_strTitle;
    if (const CMDIChildWnd* pActive = MDIGetActive(); pActive && !IsZoomed(HwndOf(*pActive))) {
        if (const CDocument* pDocument = pActive->GetActiveDocument()) {
            strTitle += " - " + pDocument->GetTitle();
        }
    }
    // The same title again would still be sent to the window server and its caption drawn.
    std::wstring title = WideFromUtf8(strTitle.view());
    if (title == m_pFrameNative->title) return;
    SetWindowTextW(HwndOf(*this), title.c_str());
    m_pFrameNative->title = std::move(title);
}

BOOL CMDIFrameWnd::GetWindowPlacement(WINDOWPLACEMENT* pPlacement) const {
    if (!IsWindow() || pPlacement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    SYSTEM_WINDOWPLACEMENT system{};
    system.length = sizeof system;
    if (!::GetWindowPlacement(HwndOf(*this), &system)) return FALSE;
    pPlacement->flags = system.flags;
    pPlacement->showCmd = system.showCmd;
    const RECT& rc = system.rcNormalPosition;
    pPlacement->rcNormalPosition = CRect{rc.left, rc.top, rc.right, rc.bottom};
    return TRUE;
}

// The system's placement takes the record as it is; a rectangle off every screen it moves
// onto the nearest itself.
BOOL CMDIFrameWnd::SetWindowPlacement(const WINDOWPLACEMENT* pPlacement) {
    if (!IsWindow() || pPlacement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    SYSTEM_WINDOWPLACEMENT system{};
    system.length = sizeof system;
    if (!::GetWindowPlacement(HwndOf(*this), &system)) return FALSE;
    const CRect& rc = pPlacement->rcNormalPosition;
    if (rc.IsRectEmpty()) return TRUE;
    system.flags = pPlacement->flags;
    system.rcNormalPosition = RECT{rc.left, rc.top, rc.right, rc.bottom};
    return ::SetWindowPlacement(HwndOf(*this), &system);
}

void CMDIFrameWnd::UpdateWindow() {
    if (IsWindow()) ::UpdateWindow(HwndOf(*this));
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
    for (const std::function<void()>& work : m_pFrameNative->idleWork) work();
}

void CMDIFrameWnd::OnClose() {
    if (m_pApp) {
        if (!m_pApp->SaveAllModified()) return;
        m_pApp->GetDocManager().CloseAllDocuments();
    }
    if (IsWindow()) ::ShowWindow(HwndOf(*this), SW_HIDE);
    PostQuitMessage(0);
}

void CMDIFrameWnd::OnWindowCascade() {
    SendMessageW(m_pFrameNative->hMdiClient, WM_MDICASCADE, 0, 0);
}

void CMDIFrameWnd::OnWindowTile() {
    SendMessageW(m_pFrameNative->hMdiClient, WM_MDITILE, MDITILE_HORIZONTAL, 0);
}

void CMDIFrameWnd::OnWindowArrange() {
    SendMessageW(m_pFrameNative->hMdiClient, WM_MDIICONARRANGE, 0, 0);
}

void CMDIFrameWnd::OnBarCheck(UINT nID) {
    const auto& bars = m_pFrameNative->controlBars;
    const auto it = bars.find(nID);
    if (it == bars.end()) return;
    ::ShowWindow(it->second, ::IsWindowVisible(it->second) ? SW_HIDE : SW_SHOW);
    RecalcLayout(*this);
    OnIdleUpdateCmdUI();
}

// The Win32 backend's part of CMDIChildWnd: an MDI child window of the main frame's MDI
// client, filled by its view's window.
#include <algorithm>

#include "framework/core/windows/WideText.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CView.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

constexpr wchar_t kChildClass[] = L"QuillmarkDocumentFrame";

CMDIChildWnd* ChildOf(HWND hWnd) { return static_cast<CMDIChildWnd*>(WindowObjectOf(hWnd)); }

// The frame window's extra bytes: the view's width, then its height.
constexpr int kViewWidthOffset = 0;
constexpr int kViewHeightOffset = sizeof(LONG_PTR);
constexpr int kFrameExtraBytes = 2 * sizeof(LONG_PTR);
constexpr int kLineStep = 16;

HWND ViewWindow(const CMDIChildWnd& child) {
    const CView* pView = child.GetActiveView();
    return pView && pView->IsWindow() ? HwndOf(*pView) : nullptr;
}

// The view's own size, as it was made (a form: its template's), kept in the frame window.
void RememberViewSize(HWND hFrame, HWND hView) {
    RECT rc{};
    GetWindowRect(hView, &rc);
    SetWindowLongPtrW(hFrame, kViewWidthOffset, rc.right - rc.left);
    SetWindowLongPtrW(hFrame, kViewHeightOffset, rc.bottom - rc.top);
}

int ViewExtent(HWND hFrame, int nBar) {
    return static_cast<int>(
        GetWindowLongPtrW(hFrame, nBar == SB_HORZ ? kViewWidthOffset : kViewHeightOffset));
}

// The view's window fills the frame's client area; where the frame is smaller than the view,
// the frame's scroll bars move the view, as a form view scrolls.
void FitView(const CMDIChildWnd& child) {
    const HWND hView = ViewWindow(child);
    if (!hView) return;
    const HWND hFrame = HwndOf(child);
    int nOrigin[2] = {};
    RECT client{};
    for (int nBar : {SB_HORZ, SB_VERT}) {
        GetClientRect(hFrame, &client);
        const int nPage = nBar == SB_HORZ ? client.right : client.bottom;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = ViewExtent(hFrame, nBar) - 1;
        info.nPage = static_cast<UINT>(std::max(0, nPage));
        SetScrollInfo(hFrame, nBar, &info, TRUE);
        info.fMask = SIF_POS;
        GetScrollInfo(hFrame, nBar, &info);
        nOrigin[nBar == SB_HORZ ? 0 : 1] = -info.nPos;
    }
    GetClientRect(hFrame, &client);
    MoveWindow(hView, nOrigin[0], nOrigin[1],
               std::max<int>(client.right - nOrigin[0], ViewExtent(hFrame, SB_HORZ)),
               std::max<int>(client.bottom - nOrigin[1], ViewExtent(hFrame, SB_VERT)), TRUE);
}

// WM_HSCROLL and WM_VSCROLL of the frame: its scroll bar's new position, and the view there.
void OnScroll(const CMDIChildWnd& child, int nBar, WORD nRequest) {
    const HWND hFrame = HwndOf(child);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hFrame, nBar, &info);
    const int nPage = static_cast<int>(info.nPage);
    int nPos = info.nPos;
    switch (nRequest) {
        case SB_LINEUP:
            nPos -= kLineStep;
            break;
        case SB_LINEDOWN:
            nPos += kLineStep;
            break;
        case SB_PAGEUP:
            nPos -= nPage;
            break;
        case SB_PAGEDOWN:
            nPos += nPage;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            nPos = info.nTrackPos;
            break;
        case SB_TOP:
            nPos = info.nMin;
            break;
        case SB_BOTTOM:
            nPos = info.nMax;
            break;
        default:
            return;
    }
    info.fMask = SIF_POS;
    info.nPos = std::clamp(nPos, info.nMin, std::max(info.nMin, info.nMax - nPage + 1));
    SetScrollInfo(hFrame, nBar, &info, TRUE);
    FitView(child);
}

// The focus goes back to the control of the view that had it when the main frame was left,
// else to the view's first tab stop, without selecting a text (the dialog manager's own focus
// of a form would).
void RestoreFocus(const CMDIChildWnd& child) {
    const CView* pView = child.GetActiveView();
    if (!pView || !pView->IsWindow()) return;
    const HWND hForm = HwndOf(*pView);
    HWND hFocus = child.GetMDIFrame() ? child.GetMDIFrame()->GetFrameNative().hLastFocus : nullptr;
    if (!hFocus || !IsChild(hForm, hFocus)) hFocus = GetNextDlgTabItem(hForm, nullptr, FALSE);
    SetFocus(hFocus ? hFocus : hForm);
}

LRESULT CALLBACK ChildWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    CMDIChildWnd* pChild = ChildOf(hWnd);
    if (pChild) {
        switch (nMessage) {
            case WM_CLOSE:
                // The document manager decides; the frame may be destroyed here.
                GuardedCall([&] { pChild->OnClose(); });
                return 0;
            case WM_HSCROLL:
            case WM_VSCROLL:
                OnScroll(*pChild, nMessage == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
                return 0;
            case WM_SIZE:
                FitView(*pChild);
                // Maximised or not, the main frame's title shows it.
                if (CMDIFrameWnd* pMainFrame = pChild->GetMDIFrame()) {
                    GuardedCall([&] { pMainFrame->OnUpdateFrameTitle(); });
                }
                break;
            case WM_SETFOCUS:
                RestoreFocus(*pChild);
                return 0;
            case WM_MDIACTIVATE:
                // lParam: the frame that becomes active; the menu bar follows it.
                if (CMDIFrameWnd* pMainFrame = pChild->GetMDIFrame();
                    pMainFrame && reinterpret_cast<HWND>(lParam) == hWnd) {
                    GuardedCall([&] { pMainFrame->OnMDIActivate(); });
                }
                break;
            case WM_NCDESTROY:
                SetWindowObject(hWnd, nullptr);
                break;
            default:
                break;
        }
    }
    return DefMDIChildProcW(hWnd, nMessage, wParam, lParam);
}

void RegisterChildClass() {
    static const bool s_bRegistered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = ChildWindowProc;
        windowClass.cbWndExtra = kFrameExtraBytes;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kChildClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)s_bRegistered;
}

}  // namespace

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() {
    const HWND hWnd = HwndOf(*this);
    m_pView.reset();
    if (IsWindow() && m_pMainFrame) {
        SetWindowObject(hWnd, nullptr);
        SendMessageW(MdiClientOf(*m_pMainFrame), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hWnd), 0);
    }
}

BOOL CMDIChildWnd::Create(CMDIFrameWnd& mainFrame, std::unique_ptr<CView> pView) {
    m_pMainFrame = &mainFrame;
    m_pView = std::move(pView);
    SetOwner(&mainFrame);
    RegisterChildClass();
    // Hidden until the initial update, as the framework's document frames are.
    MDICREATESTRUCTW create{};
    create.szClass = kChildClass;
    create.szTitle = L"";
    create.hOwner = GetModuleHandleW(nullptr);
    create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
    create.style = WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL;
    const auto hWnd = reinterpret_cast<HWND>(
        SendMessageW(MdiClientOf(mainFrame), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    if (!hWnd) return FALSE;
    Win32Attach(*this, hWnd);
    SetWindowObject(hWnd, this);
    const HICON hIcon = mainFrame.GetFrameNative().hDocumentIcon;
    SendMessageW(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    SendMessageW(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    if (!m_pView->Create(*this)) return FALSE;
    RememberViewSize(hWnd, HwndOf(*m_pView));
    FitView(*this);
    return TRUE;
}

void CMDIChildWnd::InitialUpdateFrame() {
    m_pView->OnInitialUpdate();
    if (!IsWindow()) return;
    ::ShowWindow(HwndOf(*this), SW_SHOW);
    MDIActivate();
    // The MDI client may have activated the frame already, when it was made.
    if (m_pMainFrame) m_pMainFrame->OnMDIActivate();
}

void CMDIChildWnd::SetTitle(const CString& strTitle) {
    m_strTitle = strTitle;
    if (IsWindow()) SetWindowTextW(HwndOf(*this), WideFromUtf8(strTitle.view()).c_str());
    // The title in the Window menu's list too.
    if (m_pMainFrame) m_pMainFrame->OnMDIActivate();
}

void CMDIChildWnd::MDIActivate() {
    if (IsWindow() && m_pMainFrame) {
        SendMessageW(MdiClientOf(*m_pMainFrame), WM_MDIACTIVATE,
                     reinterpret_cast<WPARAM>(HwndOf(*this)), 0);
    }
}

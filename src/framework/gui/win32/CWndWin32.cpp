// The Win32 backend's part of CWnd: the window it stands for, its text, states and focus.
#include "framework/gui/CWnd.h"
#include "framework/gui/ControlSet.h"
#include "framework/gui/win32/Win32Native.h"
#include "framework/gui/win32/WindowText.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// Where a window is centred: over its owner's window when that shows, else over the work
// area of the monitor it is on.
RECT CentringArea(HWND hWnd, HWND hOver) {
    RECT area{};
    if (hOver && IsWindowVisible(hOver) && !IsIconic(hOver)) {
        GetWindowRect(hOver, &area);
        return area;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

}  // namespace

// In the window's user data, which the process reads without asking the window server (a
// window property would be a round trip to it on every message).
CWnd* WindowObjectOf(HWND hWnd) {
    return reinterpret_cast<CWnd*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
}

void SetWindowObject(HWND hWnd, CWnd* pWnd) {
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pWnd));
}

CWnd::CWnd() : m_pNative(std::make_unique<Native>()) {}

CWnd::~CWnd() = default;

BOOL CWnd::IsWindow() const { return m_pNative->hWnd && ::IsWindow(m_pNative->hWnd); }

void CWnd::Attach(const CWnd& wnd) { m_pNative->hWnd = wnd.m_pNative->hWnd; }

void CWnd::SetWindowText(const CString& strText) {
    if (IsWindow()) WindowText::Set(m_pNative->hWnd, strText);
}

void CWnd::GetWindowText(CString& rString) const {
    rString = IsWindow() ? WindowText::Get(m_pNative->hWnd) : CString();
}

int CWnd::GetWindowTextLength() const {
    CString strText;
    GetWindowText(strText);
    return strText.GetLength();
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    return IsWindow() && ::EnableWindow(m_pNative->hWnd, bEnable) ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    return IsWindow() && ::ShowWindow(m_pNative->hWnd, nCmdShow) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const { return IsWindow() && ::IsWindowEnabled(m_pNative->hWnd); }

BOOL CWnd::IsWindowVisible() const { return IsWindow() && ::IsWindowVisible(m_pNative->hWnd); }

void CWnd::SetFocus() {
    if (IsWindow()) ::SetFocus(m_pNative->hWnd);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    if (!IsWindow()) return;
    const HWND hWnd = m_pNative->hWnd;
    const CWnd* pOver = pAlternateOwner ? pAlternateOwner : GetOwner();
    const HWND hOver = pOver && pOver->IsWindow() ? GetAncestor(HwndOf(*pOver), GA_ROOT) : nullptr;
    const RECT area = CentringArea(hWnd, hOver);
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    SetWindowPos(hWnd, nullptr, (area.left + area.right - cx) / 2,
                 (area.top + area.bottom - cy) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::BringWindowToTop() {
    if (!IsWindow()) return;
    ::BringWindowToTop(m_pNative->hWnd);
    SetForegroundWindow(m_pNative->hWnd);
}

BOOL CWnd::PostMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) {
    return IsWindow() && PostMessageW(m_pNative->hWnd, nMessage, wParam, lParam) ? TRUE : FALSE;
}

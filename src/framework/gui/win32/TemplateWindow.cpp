#include "framework/gui/win32/TemplateWindow.h"

#include "framework/gui/CWnd.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/win32/DialogTemplateBuilder.h"
#include "framework/gui/win32/MessageLoop.h"
#include "framework/gui/win32/Win32Native.h"
#include "framework/gui/win32/WindowText.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

struct Creation {
    CWnd& wnd;
    std::function<BOOL()> onInit;
};

bool HasClass(HWND hWnd, const wchar_t* pszClass) {
    wchar_t szClass[32] = {};
    GetClassNameW(hWnd, szClass, 32);
    return lstrcmpiW(szClass, pszClass) == 0;
}

// The framework's code for a control's notification; FALSE when it passes unseen: one the
// framework has no code for, or one the program's own change raised where only the user's
// changes notify.
BOOL FrameworkCode(HWND hControl, UINT nCode, UINT& rCode) {
    if (HasClass(hControl, L"Button")) {
        rCode = BN_CLICKED;
        return nCode == BN_CLICKED;
    }
    if (HasClass(hControl, L"Edit")) {
        const bool bMultiLine = GetWindowLongW(hControl, GWL_STYLE) & ES_MULTILINE;
        rCode = fw::kEnChange;
        return nCode == EN_CHANGE && !(bMultiLine && WindowText::IsProgramChange(hControl));
    }
    if (HasClass(hControl, L"ComboBox")) {
        if (nCode == CBN_SELCHANGE) rCode = fw::kCbnSelChange;
        if (nCode == CBN_EDITCHANGE) rCode = fw::kCbnEditChange;
        return nCode == CBN_SELCHANGE ||
               (nCode == CBN_EDITCHANGE && !WindowText::IsProgramChange(hControl));
    }
    if (HasClass(hControl, L"ListBox")) {
        if (nCode == LBN_SELCHANGE) rCode = fw::kLbnSelChange;
        if (nCode == LBN_DBLCLK) rCode = fw::kLbnDblClk;
        return nCode == LBN_SELCHANGE || nCode == LBN_DBLCLK;
    }
    return FALSE;
}

void OnCommand(CWnd& wnd, WPARAM wParam, LPARAM lParam) {
    const int nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    const auto hControl = reinterpret_cast<HWND>(lParam);
    UINT nFrameworkCode = BN_CLICKED;
    // Without a control: a key of the dialog manager (Enter, Escape) for a button it lacks.
    if (hControl && !FrameworkCode(hControl, nCode, nFrameworkCode)) return;
    GuardedCall([&] { wnd.OnControlNotify(nID, nFrameworkCode); });
}

INT_PTR CALLBACK TemplateWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_INITDIALOG) {
        auto& creation = *reinterpret_cast<Creation*>(lParam);
        Win32Attach(creation.wnd, hWnd);
        SetWindowObject(hWnd, &creation.wnd);
        BOOL bFocus = TRUE;
        GuardedCall([&] { bFocus = creation.onInit(); });
        return bFocus;
    }
    CWnd* pWnd = WindowObjectOf(hWnd);
    if (!pWnd) return FALSE;
    switch (nMessage) {
        case WM_COMMAND:
            OnCommand(*pWnd, wParam, lParam);
            return TRUE;
        case WM_CLOSE:
            GuardedCall([&] { pWnd->OnClose(); });
            return TRUE;
        case WM_NCDESTROY:
            SetWindowObject(hWnd, nullptr);
            MessageLoop::RemoveDialogWindow(hWnd);
            WindowText::Forget(hWnd);
            return FALSE;
        default:
            break;
    }
    if (nMessage < WM_USER || nMessage >= 0xC000) return FALSE;
    BOOL bHandled = FALSE;
    LRESULT lResult = 0;
    GuardedCall([&] { lResult = pWnd->OnWndMsg(nMessage, wParam, lParam, &bHandled); });
    if (bHandled) SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, lResult);
    return bHandled;
}

}  // namespace

HWND CreateTemplateWindow(const DialogTemplate& rTemplate, HWND hOwner, CWnd& wnd,
                          std::function<BOOL()> onInit) {
    const DialogTemplateBuilder builder(rTemplate);
    Creation creation{wnd, std::move(onInit)};
    const HWND hWnd = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), static_cast<const DLGTEMPLATE*>(builder.Get()), hOwner,
        TemplateWindowProc, reinterpret_cast<LPARAM>(&creation));
    if (hWnd) MessageLoop::AddDialogWindow(hWnd);
    return hWnd;
}

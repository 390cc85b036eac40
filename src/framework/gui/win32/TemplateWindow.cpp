#include "framework/gui/win32/TemplateWindow.h"

#include "framework/gui/CWnd.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/OwnerDrawItem.h"
#include "framework/gui/win32/DialogTemplateBuilder.h"
#include "framework/gui/win32/GdiDC.h"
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

// An owner-drawn list's rows are as high as a row of text in the dialog's font, as the rows of
// a list that draws its own texts. The list asks while the dialog is being built.
BOOL MeasureListRow(HWND hWnd, MEASUREITEMSTRUCT& measure) {
    if (measure.CtlType != ODT_LISTBOX) return FALSE;
    const HDC hDC = GetDC(hWnd);
    const HGDIOBJ hOldFont =
        SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessageW(hWnd, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(hDC, &metrics);
    SelectObject(hDC, hOldFont);
    ReleaseDC(hWnd, hDC);
    measure.itemHeight = static_cast<UINT>(metrics.tmHeight);
    return TRUE;
}

// The whole row is drawn again whatever changed (its selection, its focus or all of it): the
// background, the owner's texts, then the focus rectangle.
BOOL DrawListRow(CWnd& wnd, const DRAWITEMSTRUCT& draw) {
    if (draw.CtlType != ODT_LISTBOX) return FALSE;
    const bool bSelected = (draw.itemState & ODS_SELECTED) != 0;
    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (draw.itemID != static_cast<UINT>(-1)) {
        SetTextColor(draw.hDC, GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        GdiDC dc(draw.hDC, GdiDC::Surface::Screen);
        const RECT& rc = draw.rcItem;
        const OwnerDrawItem item{&dc,
                                 static_cast<int>(draw.itemID),
                                 static_cast<DWORD_PTR>(draw.itemData),
                                 {rc.left, rc.top, rc.right, rc.bottom},
                                 bSelected ? TRUE : FALSE};
        GuardedCall([&] { wnd.OnDrawItem(static_cast<int>(draw.CtlID), item); });
    }
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(draw.hDC, &draw.rcItem);
    return TRUE;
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
    if (nMessage == WM_MEASUREITEM) {
        return MeasureListRow(hWnd, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    }
    CWnd* pWnd = WindowObjectOf(hWnd);
    if (!pWnd) return FALSE;
    switch (nMessage) {
        case WM_DRAWITEM:
            return DrawListRow(*pWnd, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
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

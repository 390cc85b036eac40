// The Win32 backend's file dialog: the system's Open and Save As dialogs.
#include <string>

#include "framework/core/windows/WideText.h"
#include "framework/gui/CFileDialog.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/win32/CommonDialogs.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

constexpr size_t kPathRoom = 32768;  // the longest path the W functions take

// The filter pairs as the system takes them: each part ended by a NUL, the whole by another;
// the patterns joined by ";" without blanks.
std::wstring SystemFilter(const std::vector<CFileDialog::FilterEntry>& filter) {
    std::wstring text;
    for (const CFileDialog::FilterEntry& entry : filter) {
        text += WideFromUtf8(entry.strDescription.view()) + L'\0';
        for (const CString& strPattern : entry.Patterns()) {
            if (text.back() != L'\0') text += L';';
            text += WideFromUtf8(strPattern.view());
        }
        text += L'\0';
    }
    return text + L'\0';
}

// The explorer-style dialog's notifications: its Help button.
UINT_PTR CALLBACK HookProc(HWND hWnd, UINT nMessage, WPARAM, LPARAM lParam) {
    if (nMessage == WM_INITDIALOG) {
        const auto* pOpen = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, static_cast<LONG_PTR>(pOpen->lCustData));
        return 0;
    }
    if (nMessage == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_HELP) {
        auto* pHelp =
            reinterpret_cast<std::function<void()>*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (pHelp) GuardedCall(*pHelp);
    }
    return 0;
}

}  // namespace

INT_PTR CFileDialog::DoModal() {
    SetOwner(GetParentWnd() ? GetParentWnd() : ActiveWindow());
    std::wstring name = WideFromUtf8(m_strFileName.view());
    name.resize(kPathRoom, L'\0');
    const std::wstring filter = SystemFilter(m_filter);
    std::wstring defExt = WideFromUtf8(m_strDefExt.view());
    if (!defExt.empty() && defExt.front() == L'.') defExt.erase(0, 1);
    std::function<void()> help = [this] { OnHelp(); };

    OPENFILENAMEW open{};
    open.lStructSize = sizeof open;
    const CWnd* pOwner = GetOwner();
    open.hwndOwner = pOwner && pOwner->IsWindow() ? GetAncestor(HwndOf(*pOwner), GA_ROOT) : nullptr;
    open.lpstrFilter = m_filter.empty() ? nullptr : filter.c_str();
    open.nFilterIndex = 1;
    open.lpstrFile = name.data();
    open.nMaxFile = static_cast<DWORD>(name.size());
    open.lpstrDefExt = defExt.empty() ? nullptr : defExt.c_str();
    open.Flags = m_dwFlags | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLEHOOK;
    open.lpfnHook = HookProc;
    open.lCustData = reinterpret_cast<LPARAM>(&help);

    EnterModal();
    const BOOL bChosen =
        m_bOpenFileDialog ? CommonDialogs::OpenFileName(&open) : CommonDialogs::SaveFileName(&open);
    LeaveModal();
    if (!bChosen) return IDCANCEL;
    m_strPathName = CString(Utf8FromWide(name.c_str()));
    return IDOK;
}

// The system's dialog is no template dialog: DoModal runs it whole.
BOOL CFileDialog::CreateDialogWindow(CWnd*) { return FALSE; }

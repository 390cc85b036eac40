#include "framework/gui/win32/Win32MessageBoxService.h"

#include "framework/core/windows/WideText.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// The icon each button set shows, as the framework's Qt message boxes have them.
UINT IconFor(UINT nType) { return nType == MB_OK ? MB_ICONEXCLAMATION : MB_ICONQUESTION; }

HWND ActiveWindowHandle() {
    const HWND hActive = GetActiveWindow();
    if (hActive && IsWindowEnabled(hActive)) return hActive;
    const CWnd* pMain = CDialog::GetMainWnd();
    return pMain && pMain->IsWindow() ? HwndOf(*pMain) : nullptr;
}

}  // namespace

int Win32MessageBoxService::Show(const CString& strText, UINT nType) {
    CString strTitle;
    strTitle.LoadString(AFX_IDS_APP_TITLE);
    return MessageBoxW(ActiveWindowHandle(), WideFromUtf8(strText.view()).c_str(),
                       WideFromUtf8(strTitle.view()).c_str(), nType | IconFor(nType));
}

void Win32MessageBoxService::Beep() { ::MessageBeep(MB_OK); }

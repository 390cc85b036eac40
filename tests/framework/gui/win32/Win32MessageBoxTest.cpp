// The Win32 backend's message boxes: the system's, with the program's text whole.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/windows/WideText.h"
#include "framework/gui/win32/Win32MessageBoxService.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

constexpr int kTextId = 0xFFFF;  // the box's text control

// What the running box showed and how wide it was, read from a thread timer, which then presses OK.
struct ShownText {
    std::wstring text;
    LONG nNeededWidth = 0;  // the text laid out in the control's font and width
    LONG nWidth = 0;        // the control's
    LONG nBoxWidth = 0;
};
ShownText* g_pShown = nullptr;

void CALLBACK ReadBox(HWND, UINT, UINT_PTR, DWORD) {
    const HWND hBox = GetActiveWindow();
    const HWND hText = hBox ? GetDlgItem(hBox, kTextId) : nullptr;
    if (!hText || g_pShown->nWidth) return;
    wchar_t szText[1024] = {};
    GetWindowTextW(hText, szText, 1024);
    RECT rcControl{};
    GetClientRect(hText, &rcControl);
    const HDC hDC = GetDC(hText);
    const HGDIOBJ hOld =
        SelectObject(hDC, reinterpret_cast<HFONT>(SendMessageW(hText, WM_GETFONT, 0, 0)));
    RECT rcNeeded = rcControl;
    DrawTextW(hDC, szText, -1, &rcNeeded, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(hDC, hOld);
    ReleaseDC(hText, hDC);
    RECT rcBox{};
    GetWindowRect(hBox, &rcBox);
    *g_pShown = {szText, rcNeeded.right - rcNeeded.left, rcControl.right - rcControl.left,
                 rcBox.right - rcBox.left};
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
}

std::wstring WithoutLineBreaks(std::wstring text) {
    std::erase(text, L'\n');
    return text;
}

// A word too long for a line (a path, mostly) is broken, so that the box shows the text
// whole, its question mark included, on the screen; short words stay whole.
TEST(Win32MessageBoxTest, AWordTooLongForALineIsBrokenAndShownWhole) {
    const std::string long_name(200, 'x');
    for (const std::string& text : {"Save changes to " + long_name + "?",
                                    "Save changes to C:\\src\\" + long_name + "\\Shape.qmk?",
                                    std::string("Save changes to Shape?")}) {
        SCOPED_TRACE(text.size());
        ShownText shown;
        g_pShown = &shown;
        const UINT_PTR nTimer = SetTimer(nullptr, 0, 50, ReadBox);
        EXPECT_EQ(Win32MessageBoxService().Show(CString(text), MB_OK), IDOK);
        KillTimer(nullptr, nTimer);
        g_pShown = nullptr;
        EXPECT_EQ(WithoutLineBreaks(shown.text), WideFromUtf8(text));
        EXPECT_GT(shown.nWidth, 0);
        EXPECT_LE(shown.nNeededWidth, shown.nWidth);
        EXPECT_LE(shown.nBoxWidth, GetSystemMetrics(SM_CXSCREEN));
    }
}

}  // namespace

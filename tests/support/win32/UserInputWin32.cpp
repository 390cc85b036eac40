// Acting on the system's controls as a person does: input through SendInput to the foreground
// window, then the messages it caused dispatched as the message loop would.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/gui/CComboBox.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/win32/MessageLoop.h"
#include "framework/gui/win32/Win32Native.h"
#include "support/UserInput.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// The input's messages, taken as they come in.
void Settle() {
    for (int nRound = 0; nRound < 3; ++nRound) {
        MessageLoop::ProcessPending();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    MessageLoop::ProcessPending();
}

HWND Activated(const CWnd& wnd) {
    const HWND hWnd = wnd.IsWindow() ? HwndOf(wnd) : nullptr;
    EXPECT_NE(hWnd, nullptr) << "the control has no window";
    if (!hWnd) return nullptr;
    const HWND hRoot = GetAncestor(hWnd, GA_ROOT);
    if (GetForegroundWindow() != hRoot) SetForegroundWindow(hRoot);
    Settle();
    return hWnd;
}

INPUT KeyInput(WORD nVirtualKey, bool bUp) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = nVirtualKey;
    input.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A key pressed and released, with modifiers held around it.
void Keys(std::initializer_list<WORD> modifiers, WORD nVirtualKey) {
    std::vector<INPUT> inputs;
    for (WORD nModifier : modifiers) inputs.push_back(KeyInput(nModifier, false));
    inputs.push_back(KeyInput(nVirtualKey, false));
    inputs.push_back(KeyInput(nVirtualKey, true));
    for (auto it = modifiers.end(); it != modifiers.begin();)
        inputs.push_back(KeyInput(*--it, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Settle();
}

// A click of the left button at point (client coordinates of hWnd).
void Click(HWND hWnd, POINT point, bool bDouble) {
    ClientToScreen(hWnd, &point);
    SetCursorPos(point.x, point.y);
    std::vector<INPUT> inputs;
    for (int n = 0; n < (bDouble ? 2 : 1); ++n) {
        for (DWORD dwFlags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = dwFlags;
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Settle();
}

POINT CentreOf(HWND hWnd) {
    RECT rc{};
    GetClientRect(hWnd, &rc);
    return {rc.right / 2, rc.bottom / 2};
}

// The field that takes keys: a combo box's edit, else the control itself.
HWND TextField(HWND hWnd) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(hWnd, &info) && info.hwndItem ? info.hwndItem : hWnd;
}

// Where a key goes: the control with the focus in the dialog, or the dialog.
void FocusDialog(CDialog& dialog) {
    const HWND hDialog = Activated(dialog);
    if (hDialog && !IsChild(hDialog, GetFocus())) SetFocus(hDialog);
}

void TypeCharacter(wchar_t ch) {
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wScan = ch;
        inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, inputs, sizeof(INPUT));
    Settle();
}

// A row of a list box in view: scrolled to it first, as a person scrolls.
POINT RowPoint(HWND hList, int nRow) {
    SendMessageW(hList, LB_SETTOPINDEX, static_cast<WPARAM>(nRow), 0);
    RECT rc{};
    SendMessageW(hList, LB_GETITEMRECT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&rc));
    RECT client{};
    GetClientRect(hList, &client);
    return {(rc.left + std::min(rc.right, client.right)) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace

void ClickButton(CWnd& button) {
    const HWND hButton = Activated(button);
    if (!hButton) return;
    // Check boxes and radio buttons take clicks on their box and label alike.
    RECT rc{};
    GetClientRect(hButton, &rc);
    const bool bBox = (GetWindowLongW(hButton, GWL_STYLE) & 0xF) >= BS_CHECKBOX;
    Click(hButton, bBox ? POINT{rc.bottom / 2, rc.bottom / 2} : CentreOf(hButton), false);
}

void PressSpace(CWnd& button) {
    if (const HWND hButton = Activated(button)) {
        SetFocus(hButton);
        Keys({}, VK_SPACE);
    }
}

void TypeText(CWnd& edit, const char* szText) {
    const HWND hEdit = Activated(edit);
    if (!hEdit) return;
    SetFocus(TextField(hEdit));
    Settle();
    for (const char* p = szText; *p; ++p) TypeCharacter(static_cast<unsigned char>(*p));
}

void ClearText(CWnd& edit) {
    const HWND hEdit = Activated(edit);
    if (!hEdit) return;
    SetFocus(TextField(hEdit));
    Keys({VK_CONTROL}, VK_HOME);
    Keys({VK_CONTROL, VK_SHIFT}, VK_END);
    Keys({}, VK_BACK);
}

void PickComboItem(CComboBox& combo, int nIndex) {
    const HWND hCombo = Activated(combo);
    ASSERT_NE(hCombo, nullptr);
    ASSERT_TRUE(nIndex >= 0 && nIndex < combo.GetCount());
    SetFocus(TextField(hCombo));
    Keys({}, VK_F4);  // drops the list down
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(hCombo, &info) && info.hwndList);
    Click(info.hwndList, RowPoint(info.hwndList, nIndex), false);
}

void ClickListRow(CListBox& list, int nRow, int nModifiers) {
    ASSERT_EQ(nModifiers, 0) << "no keys are held with clicks on Windows";
    const HWND hList = Activated(list);
    ASSERT_NE(hList, nullptr);
    Click(hList, RowPoint(hList, nRow), false);
}

void DoubleClickListRow(CListBox& list, int nRow) {
    const HWND hList = Activated(list);
    ASSERT_NE(hList, nullptr);
    Click(hList, RowPoint(hList, nRow), true);
}

void PressEnter(CDialog& dialog) {
    FocusDialog(dialog);
    Keys({}, VK_RETURN);
}

void PressEscape(CDialog& dialog) {
    FocusDialog(dialog);
    Keys({}, VK_ESCAPE);
}

void PressTab(CDialog& dialog) {
    FocusDialog(dialog);
    Keys({}, VK_TAB);
}

void PressKey(CDialog& dialog, ArrowKey key) {
    constexpr WORD kKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
    FocusDialog(dialog);
    Keys({}, kKeys[key]);
}

void PressMnemonic(CDialog& dialog, char chLetter, int nModifiers) {
    ASSERT_EQ(nModifiers, 0) << "no further keys are held with mnemonics on Windows";
    FocusDialog(dialog);
    Keys({VK_MENU}, static_cast<WORD>(VkKeyScanW(static_cast<wchar_t>(chLetter)) & 0xFF));
}

void ClickCloseBox(CDialog& dialog) {
    if (const HWND hDialog = Activated(dialog)) {
        PostMessageW(hDialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        Settle();
    }
}

bool HasFocus(const CWnd& control) {
    const HWND hControl = control.IsWindow() ? HwndOf(control) : nullptr;
    const HWND hFocus = GetFocus();
    return hControl && hFocus && (hFocus == hControl || IsChild(hControl, hFocus));
}

bool IsSameWindow(const CWnd& a, const CWnd& b) {
    return a.IsWindow() && b.IsWindow() && HwndOf(a) == HwndOf(b);
}

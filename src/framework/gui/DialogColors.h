#pragma once

#include "framework/gui/GuiTypes.h"

using COLORREF = DWORD;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF rgb) { return static_cast<int>(rgb & 0xFF); }
constexpr int GetGValue(COLORREF rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }

// The background and text colours of every dialog and message box shown after the call
// (the application sets them once at start-up). Until then windows keep the system's colours.
void AfxSetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192),
                         COLORREF clrCtlText = RGB(0, 0, 0));

// The colours AfxSetDialogBkColor set, for the backends to apply; nullptr before it ran.
struct DialogColorSet {
    COLORREF clrBackground;
    COLORREF clrText;
};
const DialogColorSet* GetDialogColors();

#pragma once

#include <cstdint>

class QWidget;

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF rgb) { return static_cast<int>(rgb & 0xFF); }
constexpr int GetGValue(COLORREF rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }

// The background and text colours of every dialog and message box shown after the call
// (the application sets them once at start-up). Until then windows keep Qt's palette.
void AfxSetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192),
                         COLORREF clrCtlText = RGB(0, 0, 0));

// Gives pWindow the dialog colours, when they have been set.
void ApplyDialogColors(QWidget* pWindow);

#pragma once

// The system's headers, for the Win32 backend. Include this last, after every framework header:
// the system's macros take many of the framework's names (TRUE, IDOK, WS_TABSTOP, EN_CHANGE,
// RGB, ...), and a framework header read after them would not compile. The framework's own
// values of the names whose system values differ are kept first in namespace fw.
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/GuiTypes.h"

namespace fw {

// Notification codes, as the framework's message maps take them.
inline constexpr UINT kEnChange = EN_CHANGE;
inline constexpr UINT kCbnSelChange = CBN_SELCHANGE;
inline constexpr UINT kCbnEditChange = CBN_EDITCHANGE;
inline constexpr UINT kLbnSelChange = LBN_SELCHANGE;
inline constexpr UINT kLbnDblClk = LBN_DBLCLK;

// The style flags of dialog templates.
inline constexpr UINT kTabStop = WS_TABSTOP;
inline constexpr UINT kGroup = WS_GROUP;
inline constexpr UINT kDisabled = WS_DISABLED;
inline constexpr UINT kHidden = WS_HIDDEN;
inline constexpr UINT kBorder = WS_BORDER;
inline constexpr UINT kHScroll = WS_HSCROLL;
inline constexpr UINT kVScroll = WS_VSCROLL;
inline constexpr UINT kMultiLine = ES_MULTILINE;
inline constexpr UINT kAutoHScroll = ES_AUTOHSCROLL;
inline constexpr UINT kAutoVScroll = ES_AUTOVSCROLL;
inline constexpr UINT kWantReturn = ES_WANTRETURN;
inline constexpr UINT kDropDown = CBS_DROPDOWN;
inline constexpr UINT kDropDownList = CBS_DROPDOWNLIST;
inline constexpr UINT kNotify = LBS_NOTIFY;
inline constexpr UINT kUseTabStops = LBS_USETABSTOPS;
inline constexpr UINT kOwnerDrawFixed = LBS_OWNERDRAWFIXED;
inline constexpr UINT kPopup = WS_POPUP;
inline constexpr UINT kChild = WS_CHILD;
inline constexpr UINT kCaption = WS_CAPTION;
inline constexpr UINT kSysMenu = WS_SYSMENU;
inline constexpr UINT kModalFrame = DS_MODALFRAME;
inline constexpr UINT kVisible = WS_VISIBLE;

}  // namespace fw

// The framework's WINDOWPLACEMENT is the program's record; the system's own is
// SYSTEM_WINDOWPLACEMENT here.
#define WINDOWPLACEMENT SYSTEM_WINDOWPLACEMENT
#include <windows.h>
// The system's headers after windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>
#undef WINDOWPLACEMENT

// The framework's classes have members of these names; the backend calls the W functions by
// their own names.
#undef GetWindowText
#undef GetWindowTextLength
#undef LoadBitmap
#undef LoadString
#undef PostMessage
#undef SendMessage
#undef SetWindowText
#undef TextOut

// Dialog 111: the Code Style dialog.
#include "framework/core/MessageBoxService.h"
#include "framework/gui/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace {

// The dot is part of each item, so a picked extension is read with it, while typed text holds just
// what the user typed.
constexpr const char* kHeaderExtensions[] = {".h", ".hpp", ".hh", ".hxx"};
constexpr const char* kSourceExtensions[] = {".cpp", ".cxx", ".cc"};

// Shared by both extension boxes. CBS_DROPDOWN leaves the text open to typing, so the lists do not
// limit the value.
constexpr UINT kExtensionBox = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;

// Labels sit 2 units lower than their fields (26 against 24, 74 against 72) to line up with the
// text inside the border. The open height of a box follows its list: 44 for four header
// extensions, 36 for three source extensions, 8 units for an item. A new item needs that much
// more. The header label uses X because H belongs to Help.
constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                       id                     text                                       x    y   cx  cy  style                                   items
    {ControlKind::AutoCheckBox,   IDC_PRAGMA_ONCE,       "Use #&pragma once, no include guard",     8,   8, 160, 10, WS_TABSTOP},
    {ControlKind::Static,         IDC_STATIC,            "&Namespace:",                             8,  26,  44,  8, 0},
    {ControlKind::Edit,           IDC_NAMESPACE,         "",                                       56,  24, 116, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {ControlKind::Static,         IDC_STATIC,            "geo::shapes, or empty for none",         56,  38, 116,  8, 0},
    {ControlKind::AutoCheckBox,   IDC_DEFAULTED,         "&Defaulted special members (= default)",  8,  54, 160, 10, WS_TABSTOP},
    {ControlKind::Static,         IDC_STATIC,            "Header e&xtension:",                      8,  74,  72,  8, 0},
    {ControlKind::ComboBox,       IDC_HEADER_EXTENSION,  "",                                       84,  72,  56, 44, kExtensionBox,                          kHeaderExtensions},
    {ControlKind::Static,         IDC_STATIC,            "&Source extension:",                      8,  90,  72,  8, 0},
    {ControlKind::ComboBox,       IDC_SOURCE_EXTENSION,  "",                                       84,  88,  56, 36, kExtensionBox,                          kSourceExtensions},
    {ControlKind::DefPushButton,  IDOK,                  "OK",                                    180,   4,  50, 14, WS_TABSTOP},
    {ControlKind::PushButton,     IDCANCEL,              "Cancel",                                180,  20,  50, 14, WS_TABSTOP},
    {ControlKind::PushButton,     ID_USAGE,              "&Help",                                 180, 104,  50, 14, WS_TABSTOP},
    // clang-format on
};

}  // namespace

// The position is in dialog units from the owner's client area, so the dialog opens a little
// inside its owner. The buttons end at 180 + 50 = 230 of the 236 units.
extern constinit const DialogTemplate g_dlgCodeStyle = {
    IDD_CODE_STYLE,
    "Code Style",
    20,
    40,
    236,
    124,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

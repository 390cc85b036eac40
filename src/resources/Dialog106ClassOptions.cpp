// Dialog 106: the class options ("More") dialog.
#include "resources/DialogTemplate.h"

namespace {

constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                          id          text                    x    y   cx   cy  style
    {ControlKind::DefPushButton,   1,          "OK",                   228,   8,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,      2,          "Cancel",               228,  24,  50,  14, WS_TABSTOP},
    {ControlKind::GroupBox,        IDC_STATIC, "Local \"typedefs\"",     8,  16, 108,  56, 0},
    {ControlKind::GroupBox,        IDC_STATIC, "Global \"typedefs\"",    8,  76, 108,  44, 0},
    {ControlKind::AutoCheckBox,    1023,       "&Father",               12,  36,  35,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1024,       "const&&",               12,  48,  33,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1030,       "const*",                12,  60,  32,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1031,       "non-const&&",           52,  48,  48,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1032,       "non-const*",            52,  60,  46,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1037,       "const&&",               12,  96,  33,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1038,       "const*",                12, 108,  32,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1039,       "non-const&&",           52,  96,  48,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1040,       "non-const*",            52, 108,  46,  10, WS_TABSTOP},
    {ControlKind::PushButton,      1025,       "On",                   120,  56,  16,  12, WS_TABSTOP},
    {ControlKind::PushButton,      1026,       "Off",                  120,  68,  16,  12, WS_TABSTOP},
    {ControlKind::GroupBox,        IDC_STATIC, "Standart Definitions",   4,   4, 136, 126, 0},
    {ControlKind::GroupBox,        1034,       "MFC",                  144,   4,  80, 106, 0},
    {ControlKind::AutoRadioButton, 1027,       "&None",                148,  56,  44,  10, WS_TABSTOP | WS_GROUP},
    {ControlKind::AutoRadioButton, 1028,       "&DYNAMIC",             148,  20,  44,  10, WS_TABSTOP},
    {ControlKind::AutoRadioButton, 1029,       "DYN&CREATE",           148,  32,  54,  10, WS_TABSTOP},
    {ControlKind::AutoRadioButton, 1033,       "&SERIAL",              148,  44,  35,  10, WS_TABSTOP},
    {ControlKind::Static,          1035,       "S&erial Sceme:",       148,  68,  46,   8, WS_GROUP},
    {ControlKind::Edit,            1000,       "",                     148,  80,  72,  12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1036,       "&Message Map",         148,  95,  56,  10, WS_TABSTOP},
    {ControlKind::PushButton,      32771,      "&Help",                228, 112,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,      1041,       "Membe&rs...",          228,  40,  48,  14, WS_TABSTOP},
    {ControlKind::AutoCheckBox,    1054,       "Debug New",            145, 115,  60,  10, WS_TABSTOP},
    // clang-format on
};

}  // namespace

extern constinit const DialogTemplate g_dlgClassOptions = {
    106,
    "Create Class: More ",
    0,
    0,
    284,
    136,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

// Dialog 106: the class options ("More") dialog.
#include "framework/core/MessageBoxService.h"
#include "framework/gui/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace {

// The radio buttons stand in the order of MfcKind, None to SERIAL, although None is drawn lowest.
// Counted from the first button of the group, as MFC's DDX_Radio does, they give 0 to 3, so moving
// a row would change what a choice means. WS_GROUP on None starts the group and WS_GROUP on the
// schema label ends it; without the second, the group would run on into the controls behind it.
// "&&" shows as one ampersand, so "const&&" reads "const&". The local and global boxes repeat the
// same captions, and only their ids tell them apart.
constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                         id                     text                     x    y   cx   cy  style
    {ControlKind::DefPushButton,    IDOK,                  "OK",                    228,   8,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,       IDCANCEL,              "Cancel",                228,  24,  50,  14, WS_TABSTOP},
    {ControlKind::GroupBox,         IDC_STATIC,            "Local \"typedefs\"",    8,  16, 108,  56, 0},
    {ControlKind::GroupBox,         IDC_STATIC,            "Global \"typedefs\"",   8,  76, 108,  44, 0},
    {ControlKind::AutoCheckBox,     IDC_LOCAL_FATHER,      "&Father",               12,  36,  35,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_LOCAL_CONST_REF,   "const&&",               12,  48,  33,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_LOCAL_CONST_PTR,   "const*",                12,  60,  32,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_LOCAL_REF,         "non-const&&",           52,  48,  48,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_LOCAL_PTR,         "non-const*",            52,  60,  46,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_GLOBAL_CONST_REF,  "const&&",               12,  96,  33,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_GLOBAL_CONST_PTR,  "const*",                12, 108,  32,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_GLOBAL_REF,        "non-const&&",           52,  96,  48,  10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_GLOBAL_PTR,        "non-const*",            52, 108,  46,  10, WS_TABSTOP},
    {ControlKind::PushButton,       IDC_TYPEDEFS_ON,       "On",                    120,  56,  16,  12, WS_TABSTOP},
    {ControlKind::PushButton,       IDC_TYPEDEFS_OFF,      "Off",                   120,  68,  16,  12, WS_TABSTOP},
    {ControlKind::GroupBox,         IDC_STATIC,            "Standart Definitions",  4,   4, 136, 126, 0},
    {ControlKind::GroupBox,         IDC_MFC_GROUP,         "MFC",                   144,   4,  80, 106, 0},
    {ControlKind::AutoRadioButton,  IDC_KIND_NONE,         "&None",                 148,  56,  44,  10, WS_TABSTOP | WS_GROUP},
    {ControlKind::AutoRadioButton,  IDC_KIND_DYNAMIC,      "&DYNAMIC",              148,  20,  44,  10, WS_TABSTOP},
    {ControlKind::AutoRadioButton,  IDC_KIND_DYNCREATE,    "DYN&CREATE",            148,  32,  54,  10, WS_TABSTOP},
    {ControlKind::AutoRadioButton,  IDC_KIND_SERIAL,       "&SERIAL",               148,  44,  35,  10, WS_TABSTOP},
    {ControlKind::Static,           IDC_SCHEMA_LABEL,      "S&erial Sceme:",        148,  68,  46,   8, WS_GROUP},
    {ControlKind::Edit,             IDC_SCHEMA,            "",                      148,  80,  72,  12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_MESSAGE_MAP,       "&Message Map",          148,  95,  56,  10, WS_TABSTOP},
    {ControlKind::PushButton,       ID_USAGE,              "&Help",                 228, 112,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,       IDC_OPTIONS_MEMBERS,   "Membe&rs...",           228,  40,  48,  14, WS_TABSTOP},
    {ControlKind::AutoCheckBox,     IDC_DEBUG_NEW,         "Debug New",             145, 115,  60,  10, WS_TABSTOP},
    // clang-format on
};

}  // namespace

// The frames nest by coordinates alone: the outer one spans 4 to 140 across and 4 to 130 down, and
// holds both typedef boxes and the On and Off buttons, which end at 120 + 16 = 136. A control
// moved out of a frame therefore still works but looks unrelated to it. "Debug New", at y 115,
// lies below the MFC frame, which ends at 4 + 106 = 110.
extern constinit const DialogTemplate g_dlgClassOptions = {
    IDD_CLASS_OPTIONS,
    "Create Class: More ",
    0,
    0,
    284,
    136,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

// Dialog 102: Create Class.
#include "framework/core/MessageBoxService.h"
#include "framework/gui/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace {

// Shared by the three name boxes. ES_AUTOHSCROLL lets a text grow beyond the visible width, which
// a file path easily does in a box of 116 units.
constexpr UINT kNameEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// In a Windows dialog template the order of the rows is the Tab order, and a label's access key
// moves to the control after it; hence each name label stands directly before its edit box. The
// rows do not follow the places on screen: "More", at y 36, comes after the check boxes. The
// eleven check boxes and three edit boxes have the same subjects as the fields of ClassSpec, which
// holds their defaults, as no row states a checked state. Help has the command id that F1 sends in
// the main frame's accelerator table.
constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                       id                             text                                  x    y   cx  cy  style
    {ControlKind::DefPushButton,  IDOK,                          "&Create Files",                      252,   4, 48, 14, WS_TABSTOP},
    {ControlKind::PushButton,     IDCANCEL,                      "Cancel",                             252,  20, 48, 14, WS_TABSTOP},
    {ControlKind::Static,         IDC_STATIC,                    "&Class Name:",                       4,   8, 42,  8, 0},
    {ControlKind::Edit,           IDC_CLASS_NAME,                "",                                   72,   4, 116, 12, kNameEdit},
    {ControlKind::Static,         IDC_STATIC,                    "Base Clas&s Name:",                  4,  24, 60,  8, 0},
    {ControlKind::Edit,           IDC_BASE_CLASS_NAME,           "",                                   72,  20, 116, 12, kNameEdit},
    {ControlKind::Static,         IDC_STATIC,                    "Fi&le Name:",                        4,  40, 36,  8, 0},
    {ControlKind::Edit,           IDC_FILE_NAME,                 "",                                   72,  36, 116, 12, kNameEdit},
    {ControlKind::PushButton,     IDC_BROWSE,                    "<< &Browse ",                        196,  36, 50, 14, WS_TABSTOP},
    {ControlKind::GroupBox,       IDC_STATIC,                    "Class Propereties:",                 4,  92, 296, 76, 0},
    {ControlKind::AutoCheckBox,   IDC_VIRTUAL_DESTRUCTOR,        "&Virtual Destructor",                8, 129, 68, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_PUBLIC_FUNCTIONS,          "P&ublic Functions",                  92, 105, 65, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_VIRTUAL_PUBLIC_FUNCTIONS,  "V&irtual Public Functions",          92, 118, 88, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_IMPL_FUNCTIONS,            "Impl&ementation Functions",          92, 129, 94, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_VIRTUAL_IMPL_FUNCTIONS,    "Virtual Impleme&ntation Functions",  92, 142, 117, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_PUBLIC_DATA,               "&Public Data",                       220, 105, 49, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_PROTECTED_DATA,            "Pro&tected Data",                    220, 116, 61, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_PRIVATE_DATA,              "Priv&ate Data",                      220, 128, 52, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_COPY_CONSTRUCTOR,          "Cop&y Constructor",                  8, 105, 67, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_ASSIGN_OPERATOR,           "&operator=",                         8, 140, 42, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_DEFAULT_CONSTRUCTOR,       "&Default Constructor",               8, 116, 74, 10, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_MORE,                      "&More...",                           252,  36, 48, 14, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_PROPERTIES_ON,             "On",                                 141, 153, 16, 12, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_PROPERTIES_OFF,            "Off",                                157, 153, 16, 12, WS_TABSTOP},
    {ControlKind::PushButton,     ID_USAGE,                      "&Help",                              252,  52, 48, 14, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_MEMBERS,                   "Membe&rs...",                        252,  68, 48, 14, WS_TABSTOP},
    // clang-format on
};

}  // namespace

// The size leaves little room for new controls. The right-hand buttons stand 16 units apart and
// end at 252 + 48 = 300, level with the group box and 7 short of the width of 307. The last one
// ends at 68 + 14 = 82, so a sixth at y 84 would end at 98, inside the group box that starts at
// 92. That box ends at 92 + 76 = 168, 2 units above the bottom edge.
extern constinit const DialogTemplate g_dlgCreateClass = {
    IDD_CREATE_CLASS,
    "Create Class",
    20,
    50,
    307,
    170,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

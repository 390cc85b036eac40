// Dialog 102: Create Class.
#include "resources/DialogTemplate.h"

namespace {

constexpr UINT kNameEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                        id          text                                 x    y   cx  cy  style
    {ControlKind::DefPushButton, 1,          "&Create Files",                     252,   4, 48, 14, WS_TABSTOP},
    {ControlKind::PushButton,    2,          "Cancel",                            252,  20, 48, 14, WS_TABSTOP},
    {ControlKind::Static,        IDC_STATIC, "&Class Name:",                        4,   8, 42,  8, 0},
    {ControlKind::Edit,          1015,       "",                                   72,   4, 116, 12, kNameEdit},
    {ControlKind::Static,        IDC_STATIC, "Base Clas&s Name:",                   4,  24, 60,  8, 0},
    {ControlKind::Edit,          1016,       "",                                   72,  20, 116, 12, kNameEdit},
    {ControlKind::Static,        IDC_STATIC, "Fi&le Name:",                         4,  40, 36,  8, 0},
    {ControlKind::Edit,          1005,       "",                                   72,  36, 116, 12, kNameEdit},
    {ControlKind::PushButton,    1014,       "<< &Browse ",                       196,  36, 50, 14, WS_TABSTOP},
    {ControlKind::GroupBox,      IDC_STATIC, "Class Propereties:",                  4,  92, 296, 76, 0},
    {ControlKind::AutoCheckBox,  1006,       "&Virtual Destructor",                 8, 129, 68, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1007,       "P&ublic Functions",                  92, 105, 65, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1008,       "V&irtual Public Functions",          92, 118, 88, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1009,       "Impl&ementation Functions",          92, 129, 94, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1010,       "Virtual Impleme&ntation Functions",  92, 142, 117, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1011,       "&Public Data",                      220, 105, 49, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1012,       "Pro&tected Data",                   220, 116, 61, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1013,       "Priv&ate Data",                     220, 128, 52, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1017,       "Cop&y Constructor",                   8, 105, 67, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1018,       "&operator=",                          8, 140, 42, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,  1019,       "&Default Constructor",                8, 116, 74, 10, WS_TABSTOP},
    {ControlKind::PushButton,    1020,       "&More...",                          252,  36, 48, 14, WS_TABSTOP},
    {ControlKind::PushButton,    1025,       "On",                                141, 153, 16, 12, WS_TABSTOP},
    {ControlKind::PushButton,    1026,       "Off",                               157, 153, 16, 12, WS_TABSTOP},
    {ControlKind::PushButton,    32771,      "&Help",                             252,  52, 48, 14, WS_TABSTOP},
    {ControlKind::PushButton,    1038,       "Membe&rs...",                       252,  68, 48, 14, WS_TABSTOP},
    // clang-format on
};

}  // namespace

extern constinit const DialogTemplate g_dlgCreateClass = {
    102,
    "Create Class",
    20,
    50,
    307,
    170,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

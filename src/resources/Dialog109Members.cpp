// Dialog 109: Data Members.
#include "resources/DialogTemplate.h"

namespace {

constexpr UINT kMemberList =
    LBS_NOTIFY | LBS_USETABSTOPS | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;

constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                        id     text          x    y   cx   cy  style
    {ControlKind::DefPushButton, 1,     "OK",         276,   4,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,    2,     "Cancel",     276,  20,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,    32771, "&Help",      276, 132,  48,  14, WS_TABSTOP},
    {ControlKind::ListBox,       1039,  "",             4,   4, 268, 144, kMemberList},
    {ControlKind::PushButton,    1040,  "&Add ...",   276,  36,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,    1041,  "&Delete!",   276,  52,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,    1048,  "&Change...", 276,  68,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,    1049,  "C&opy",      276,  84,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,    1050,  "&Paste...",  276, 100,  50,  14, WS_TABSTOP | WS_DISABLED},
    // clang-format on
};

}  // namespace

extern constinit const DialogTemplate g_dlgMembers = {
    109,
    "Data Members",
    0,
    0,
    331,
    150,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

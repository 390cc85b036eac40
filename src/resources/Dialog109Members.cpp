// Dialog 109: Data Members.
#include "framework/core/MessageBoxService.h"
#include "framework/gui/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace {

// Owner-drawn: the dialog draws each row's columns where they line up over all rows.
constexpr UINT kMemberList = LBS_NOTIFY | LBS_USETABSTOPS | LBS_OWNERDRAWFIXED | WS_BORDER |
                             WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;

// The array order is the tab order in Win32, so Help, at the bottom of the column, is reached
// third, before the list and the editing buttons. Paste starts disabled and takes no click until
// code enables it. The upper buttons are 16 units apart: 14 high and a gap of 2.
constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                       id                 text           x    y   cx   cy  style
    {ControlKind::DefPushButton,  IDOK,              "OK",          276,   4,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,     IDCANCEL,          "Cancel",      276,  20,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,     ID_USAGE,          "&Help",       276, 132,  48,  14, WS_TABSTOP},
    {ControlKind::ListBox,        IDC_MEMBERS_LIST,  "",            4,   4, 268, 144, kMemberList},
    {ControlKind::PushButton,     IDC_ADD,           "&Add ...",    276,  36,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_DELETE,        "&Delete!",    276,  52,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_CHANGE,        "&Change...",  276,  68,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_COPY,          "C&opy",       276,  84,  50,  14, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_PASTE,         "&Paste...",   276, 100,  50,  14, WS_TABSTOP | WS_DISABLED},
    // clang-format on
};

}  // namespace

// The size has to hold the controls: the button column ends at 276 + 50 = 326 of 331, the list at
// 4 + 144 = 148 of 150. A wider list means moving the buttons and widening this too.
extern constinit const DialogTemplate g_dlgMembers = {
    IDD_MEMBERS,
    "Data Members",
    0,
    0,
    331,
    150,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

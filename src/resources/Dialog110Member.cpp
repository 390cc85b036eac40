// Dialog 110: the member editor.
#include "framework/core/MessageBoxService.h"
#include "framework/gui/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace {

// Suggestions only: IDC_TYPE is a CBS_DROPDOWN box, so the user can also type a class name that is
// not listed.
constexpr const char* kTypes[] = {"char", "BYTE",  "int",   "UINT",  "WORD",
                                  "long", "DWORD", "float", "double"};
// IDC_KIND takes no typing, so the choice is limited to these. The order runs from Data to Const
// Reference like the strings from IDS_MEMBER_KINDS on; keep the two in step.
constexpr const char* kKinds[] = {"Data", "Pointer", "Const Pointer", "Reference",
                                  "Const Reference"};
// Same order as the strings from IDS_PROTECTIONS on. Without CBS_SORT the box keeps it, so
// protected is item 0.
constexpr const char* kProtections[] = {"protected", "private", "public"};

// Without ES_AUTOHSCROLL a Win32 edit accepts no more text than fits its width, here 128 units.
constexpr UINT kLineEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// A label's Alt key moves the focus to the next control that can take it, so each label must stand
// directly before its field. A combo box's height includes its dropped list: the type box covers
// 44 to 108 when open, over the rows below. Clear uses R because C belongs to Constant.
constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                       id                text                            x    y   cx  cy  style                          items
    {ControlKind::Static,         IDC_STATIC,       "Member's &Name:",              4,   4,  55,  8, 0},
    {ControlKind::Edit,           IDC_NAME,         "",                             4,  16, 128, 13, kLineEdit},
    {ControlKind::Static,         IDC_STATIC,       "Member's &Type (Class Name)",  4,  32,  95,  8, 0},
    {ControlKind::ComboBox,       IDC_TYPE,         "",                             4,  44, 128, 64, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, kTypes},
    {ControlKind::Static,         IDC_STATIC,       "Member's &Kind:",              4,  60,  51,  8, 0},
    {ControlKind::ComboBox,       IDC_KIND,         "",                             60,  60,  72, 56, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kKinds},
    {ControlKind::AutoCheckBox,   IDC_CONST,        "&Constant",                    4,  76,  40, 10, WS_TABSTOP},
    {ControlKind::AutoCheckBox,   IDC_STATIC_FLAG,  "&Static",                      60,  76,  30, 10, WS_TABSTOP},
    {ControlKind::Static,         IDC_STATIC,       "Member's &Protection:",        4,  92,  70,  8, 0},
    {ControlKind::ComboBox,       IDC_PROTECTION,   "",                             76,  92,  56, 40, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kProtections},
    {ControlKind::Static,         IDC_STATIC,       "&Initializing:",               4, 105,  36,  8, 0},
    {ControlKind::Edit,           IDC_INIT,         "",                             4, 116, 128, 13, kLineEdit},
    {ControlKind::DefPushButton,  IDOK,             "OK",                           140,   4,  48, 14, WS_TABSTOP},
    {ControlKind::PushButton,     IDCANCEL,         "Cancel",                       140,  20,  48, 14, WS_TABSTOP},
    {ControlKind::PushButton,     ID_USAGE,         "&Help",                        140, 116,  48, 14, WS_TABSTOP},
    {ControlKind::PushButton,     IDC_CLEAR,        "Clea&r!",                      140,  36,  50, 14, WS_TABSTOP},
    // clang-format on
};

}  // namespace

// The strings from IDS_MEMBER_CAPTION on hold a caption for each mode; this one is the template's
// own.
extern constinit const DialogTemplate g_dlgMember = {
    IDD_MEMBER,
    "Add Member",
    0,
    0,
    191,
    134,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

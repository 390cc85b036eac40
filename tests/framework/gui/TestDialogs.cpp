/*
 * Supplies the dialogs that the GUI tests open: two templates held as constant tables, and
 * CEveryControlDlg, which logs the commands it receives before the framework handles them. Opening
 * that dialog runs DoDataExchange, which binds the control members to their windows; tests can act
 * on those members only from then on. ShowModeless opens a dialog without a modal loop, for tests
 * that drive it directly.
 */
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include "framework/gui/CDataExchange.h"
#include "framework/gui/DialogTemplate.h"

namespace {

// Tests refer to these by index and by text: index 1 is "int" and index 2 is "Integer". Typing
// "int" matches the one in full and the other by its first letters, apart from case.
constexpr const char* kDropDownItems[] = {"char", "int", "Integer", "long"};
constexpr const char* kDropDownListItems[] = {"Data", "Pointer", "Reference"};

using enum ControlKind;

// The order of entries matters more than their positions: it sets the Tab order, the first focus
// and the way through the radio group. WS_GROUP on kRadioFirst opens that group and WS_GROUP on
// the label closes it. The label must stay directly before kEdit, which receives its mnemonic.
// Tests also count on Q, Z and 7 being no control's mnemonic.
constexpr DialogControl kEveryControl[] = {
    // clang-format off
    {DefPushButton,   IDOK,                "OK",          200,   4,  50, 14, WS_TABSTOP},
    {PushButton,      IDCANCEL,            "Cancel",      200,  20,  50, 14, WS_TABSTOP},
    {PushButton,      every::kPush,        "&Push",       200,  36,  50, 14, WS_TABSTOP},
    {AutoCheckBox,    every::kCheck,       "C&heck",        4,   4,  60, 10, WS_TABSTOP},
    {AutoRadioButton, every::kRadioFirst,  "&One",          4,  40,  60, 10, WS_TABSTOP | WS_GROUP},
    {AutoRadioButton, every::kRadioSecond, "T&wo",          4,  16,  60, 10, WS_TABSTOP},
    {AutoRadioButton, every::kRadioThird,  "Th&ree",        4,  28,  60, 10, WS_TABSTOP},
    {Static,          every::kLabel,       "&Name && more:", 4, 56,  60,  8, WS_GROUP},
    {Edit,            every::kEdit,        "",             70,  54, 100, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {Edit,            every::kMultiLine,   "",              4,  70, 166, 40, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP},
    {ComboBox,        every::kDropDown,    "",              4, 114,  80, 60, CBS_DROPDOWN | WS_TABSTOP, kDropDownItems},
    {ComboBox,        every::kDropDownList, "",            90, 114,  80, 60, CBS_DROPDOWNLIST | WS_TABSTOP, kDropDownListItems},
    {ListBox,         every::kList,        "",              4, 130, 166, 40, LBS_NOTIFY | LBS_USETABSTOPS | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {GroupBox,        IDC_STATIC,          "Frame",         2,   2, 170, 50, 0},
    {PushButton,      every::kHelp,        "He&lp",       200,  52,  50, 14, WS_TABSTOP},
    // clang-format on
};

constexpr DialogTemplate kEveryControlTemplate = {
    every::kTemplate,
    "Every Control",
    10,
    10,
    256,
    176,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kEveryControl};

// The two lower buttons differ in the kind of id they carry: 32771 is a command id, which climbs
// the owner chain when unhandled, while kOpen is a control id and stops at its own dialog.
constexpr DialogControl kNesting[] = {
    // clang-format off
    {DefPushButton, IDOK,            "OK",     4,  4, 50, 14, WS_TABSTOP},
    {PushButton,    IDCANCEL,        "Cancel", 4, 20, 50, 14, WS_TABSTOP},
    {PushButton,    32771,           "&Help",  4, 36, 50, 14, WS_TABSTOP},
    {PushButton,    nesting::kOpen,  "&Open",  4, 52, 50, 14, WS_TABSTOP},
    // clang-format on
};

// Nested dialogs share this template and its id, so a script tells them apart by the order in
// which they open.
constexpr DialogTemplate kNestingTemplate = {nesting::kTemplate,
                                             "Nesting",
                                             0,
                                             0,
                                             60,
                                             70,
                                             "MS Sans Serif",
                                             8,
                                             WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                             kNesting};

}  // namespace

// The reference stays valid for the whole run, since the template and the tables it points to are
// constants with static storage.
const DialogTemplate& EveryControlTemplate() { return kEveryControlTemplate; }

const DialogTemplate& NestingTemplate() { return kNestingTemplate; }

CEveryControlDlg::CEveryControlDlg(CWnd* pParent) : CDialog(kEveryControlTemplate, pParent) {}

// Records first and forwards afterwards, so a command without a handler is logged too, and one
// whose handler ends the dialog is logged before that happens. The result is the base class's own.
BOOL CEveryControlDlg::OnCmdMsg(UINT nID, UINT nCode) {
    m_received.emplace_back(nID, nCode);
    return CDialog::OnCmdMsg(nID, nCode);
}

// Counts the request and then lets CDialog carry it out, so the close box still cancels the
// dialog.
void CEveryControlDlg::OnClose() {
    ++m_nCloseRequests;
    CDialog::OnClose();
}

// Serves both directions, with pDX deciding whether values go to the controls or come back from
// them. The DDX_Control lines come first and bind the members that tests use to reach the
// controls; the lines after them move values.
void CEveryControlDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, every::kPush, m_btnPush);
    DDX_Control(pDX, every::kCheck, m_chkCheck);
    DDX_Control(pDX, every::kEdit, m_edit);
    DDX_Control(pDX, every::kMultiLine, m_editMultiLine);
    DDX_Control(pDX, every::kDropDown, m_comboDropDown);
    DDX_Control(pDX, every::kDropDownList, m_comboDropDownList);
    DDX_Control(pDX, every::kList, m_list);
    DDX_Text(pDX, every::kEdit, m_strEdit);
    DDX_Text(pDX, every::kMultiLine, m_strMultiLine);
    DDX_Check(pDX, every::kCheck, m_bCheck);
    // Takes the id of the group's first button and transfers the checked button's place in the
    // group: 0 for kRadioFirst, 2 for kRadioThird and -1 when none is checked.
    DDX_Radio(pDX, every::kRadioFirst, m_nRadio);
    // The drop-down is transferred as text because its field may hold something that is not in the
    // list. The drop-down list below can only hold one of its items, so an index is enough.
    DDX_CBString(pDX, every::kDropDown, m_strDropDown);
    DDX_CBIndex(pDX, every::kDropDownList, m_nDropDownList);
}

CString WindowText(const CWnd& wnd) {
    CString str;
    wnd.GetWindowText(str);
    return str;
}

void ShowModeless(CDialog& dialog, const DialogTemplate& rTemplate, CWnd* pParent) {
    // A fatal assertion needs a function returning void, and it leaves only this function: after a
    // failed Create the dialog is not shown, but the calling test carries on.
    ASSERT_TRUE(dialog.Create(rTemplate, pParent));
    dialog.ShowWindow(SW_SHOW);
}

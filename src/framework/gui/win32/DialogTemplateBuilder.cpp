/*
 * Writes a dialog template as one run of 16-bit values: the dialog's header, its caption and font,
 * then a record for each control. The constructor does all the work, and the order of its calls is
 * the binary layout the dialog manager reads, so no field can be moved or left out. Framework
 * flags become system styles through the tables of flag pairs. At the end the run is copied into
 * 32-bit storage, which is what callers get.
 */
#include "framework/gui/win32/DialogTemplateBuilder.h"

#include <cstring>

#include "framework/core/windows/WideText.h"
#include "framework/gui/DialogTemplate.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// The predefined window classes of a template's items, by their atoms.
constexpr std::uint16_t kButtonClass = 0x0080;
constexpr std::uint16_t kEditClass = 0x0081;
constexpr std::uint16_t kStaticClass = 0x0082;
constexpr std::uint16_t kListBoxClass = 0x0083;
constexpr std::uint16_t kComboBoxClass = 0x0085;

// One framework flag may stand for several system bits.
struct FlagPair {
    UINT nFramework;
    DWORD dwSystem;
};

// The framework's flags that are the system's too, under other values.
constexpr FlagPair kCommonFlags[] = {
    {fw::kTabStop, WS_TABSTOP}, {fw::kGroup, WS_GROUP},     {fw::kDisabled, WS_DISABLED},
    {fw::kBorder, WS_BORDER},   {fw::kHScroll, WS_HSCROLL}, {fw::kVScroll, WS_VSCROLL},
};
constexpr FlagPair kEditFlags[] = {
    {fw::kMultiLine, ES_MULTILINE},
    {fw::kAutoHScroll, ES_AUTOHSCROLL},
    {fw::kAutoVScroll, ES_AUTOVSCROLL},
    {fw::kWantReturn, ES_WANTRETURN},
};
// Both drop-down kinds get WS_VSCROLL so that a long list can be scrolled. The two system styles
// are values of one field, not separate bits: with both framework flags set, the result is the
// drop-down list.
constexpr FlagPair kComboFlags[] = {
    {fw::kDropDown, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL},
    {fw::kDropDownList, CBS_DROPDOWNLIST | WS_VSCROLL},
};
constexpr FlagPair kListFlags[] = {
    {fw::kNotify, LBS_NOTIFY},
    {fw::kUseTabStops, LBS_USETABSTOPS},
    // The framework's owner-drawn lists keep their rows' texts.
    {fw::kOwnerDrawFixed, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS},
};
// DS_CONTROL goes with WS_CHILD so that the Tab key can move between a child dialog's controls and
// those of its parent.
constexpr FlagPair kDialogFlags[] = {
    {fw::kPopup, WS_POPUP},     {fw::kChild, WS_CHILD | DS_CONTROL}, {fw::kCaption, WS_CAPTION},
    {fw::kSysMenu, WS_SYSMENU}, {fw::kModalFrame, DS_MODALFRAME},
};

// Flags without an entry in the table are dropped. A multi-line edit that is also a tab stop gets
// ES_MULTILINE from kEditFlags, and WS_TABSTOP only from the separate pass over kCommonFlags.
template <size_t N>
DWORD SystemFlags(UINT nStyle, const FlagPair (&pairs)[N]) {
    DWORD dwStyle = 0;
    for (const FlagPair& pair : pairs) {
        if (nStyle & pair.nFramework) dwStyle |= pair.dwSystem;
    }
    return dwStyle;
}

struct ItemClass {
    std::uint16_t nAtom;
    DWORD dwStyle;
};

// Gives only the style bits that belong to the class; the constructor adds visibility and the
// flags common to all controls.
ItemClass ClassOf(const DialogControl& control) {
    switch (control.kind) {
        case ControlKind::PushButton:
            return {kButtonClass, BS_PUSHBUTTON};
        case ControlKind::DefPushButton:
            return {kButtonClass, BS_DEFPUSHBUTTON};
        case ControlKind::AutoCheckBox:
            return {kButtonClass, BS_AUTOCHECKBOX};
        case ControlKind::AutoRadioButton:
            return {kButtonClass, BS_AUTORADIOBUTTON};
        case ControlKind::GroupBox:
            return {kButtonClass, BS_GROUPBOX};
        case ControlKind::Edit:
            return {kEditClass, ES_LEFT | SystemFlags(control.nStyle, kEditFlags)};
        case ControlKind::ComboBox:
            return {kComboBoxClass, SystemFlags(control.nStyle, kComboFlags)};
        case ControlKind::ListBox:
            return {kListBoxClass, SystemFlags(control.nStyle, kListFlags)};
        case ControlKind::Static:
            return {kStaticClass, SS_LEFT};
        case ControlKind::Icon:
            return {kStaticClass, SS_ICON};
    }
    return {kStaticClass, SS_LEFT};
}

}  // namespace

// DS_SETFONT obliges the header to carry a point size and a face name after the caption; without
// the flag the dialog manager would read those as the first control. A child dialog is visible
// from the start, any other is not.
DialogTemplateBuilder::DialogTemplateBuilder(const DialogTemplate& rTemplate) {
    // DLGTEMPLATE: style, extended style, item count, position and size.
    AddDword(DS_SETFONT | DS_3DLOOK | SystemFlags(rTemplate.nStyle, kDialogFlags) |
             ((rTemplate.nStyle & fw::kChild) ? WS_VISIBLE : 0));
    AddDword(0);
    // The dialog manager reads this many records, so the loop below must write exactly one for
    // each control.
    AddWord(static_cast<std::uint16_t>(rTemplate.controls.size()));
    // The cast keeps negative positions: -1 is written as 0xFFFF and read back as a signed 16-bit
    // -1.
    for (int n : {rTemplate.x, rTemplate.y, rTemplate.cx, rTemplate.cy}) {
        AddWord(static_cast<std::uint16_t>(n));
    }
    AddWord(0);  // no menu
    AddWord(0);  // the dialog manager's own window class
    AddText(rTemplate.pszCaption);
    AddWord(static_cast<std::uint16_t>(rTemplate.nPointSize));
    AddText(rTemplate.pszFontFace);

    for (const DialogControl& control : rTemplate.controls) {
        // Each control's record must start on a DWORD boundary. The padding goes before a record,
        // as the texts in the one before it, or in the header, can end on an odd count.
        AlignToDword();
        const ItemClass itemClass = ClassOf(control);
        const bool bHidden = control.nStyle & fw::kHidden;
        AddDword(WS_CHILD | (bHidden ? 0 : WS_VISIBLE) | itemClass.dwStyle |
                 SystemFlags(control.nStyle, kCommonFlags));
        AddDword(0);
        for (int n : {control.x, control.y, control.cx, control.cy}) {
            AddWord(static_cast<std::uint16_t>(n));
        }
        AddWord(static_cast<std::uint16_t>(control.nID));
        // 0xFFFF announces that a class atom follows; any other value would be read as the start
        // of a class name.
        AddWord(0xFFFF);
        AddWord(itemClass.nAtom);
        // An icon's text names its image, which the dialog sets once it is made.
        AddText(control.kind == ControlKind::Icon ? "" : control.pszText);
        AddWord(0);  // no creation data
    }
    // Rounds up, so that 7 halves take 4 words and the spare half stays zero. The vector of halves
    // alone would promise only 16-bit alignment.
    m_words.resize((m_halves.size() + 1) / 2);
    std::memcpy(m_words.data(), m_halves.data(), m_halves.size() * sizeof(std::uint16_t));
}

// The low half goes first, as in memory on a little-endian machine: 0x50010000 is written as
// 0x0000, 0x5001.
void DialogTemplateBuilder::AddDword(std::uint32_t dword) {
    AddWord(static_cast<std::uint16_t>(dword & 0xFFFF));
    AddWord(static_cast<std::uint16_t>(dword >> 16));
}

// A null pointer is written like an empty text, as a lone terminating zero.
void DialogTemplateBuilder::AddText(const char* pszUtf8) {
    for (const wchar_t ch : WideFromUtf8(pszUtf8 ? pszUtf8 : "")) {
        AddWord(static_cast<std::uint16_t>(ch));
    }
    AddWord(0);
}

void DialogTemplateBuilder::AlignToDword() {
    if (m_halves.size() % 2 != 0) AddWord(0);
}

#pragma once

#include <span>

#include "framework/core/Types.h"

// The dialog-template format: a dialog's frame and its controls in template order, which is
// also the tab order. Positions and sizes are in dialog units (DialogUnits converts them to
// pixels). Plain data, for both backends; the program's templates live in src/resources.

// What a control is; each kind has its own control class in the window framework.
enum class ControlKind {
    PushButton,
    DefPushButton,    // the dialog's default push button: Enter presses it
    AutoCheckBox,     // toggles itself when clicked
    AutoRadioButton,  // checks itself and clears the other buttons of its group when clicked
    Edit,
    ComboBox,
    ListBox,
    Static,  // left-aligned text; "&x" gives the focus to the next tab stop
    GroupBox,
    Icon,  // the program's icon
};

// Style flags of controls and dialogs. A control is visible and enabled unless its flags say
// otherwise.
enum : UINT {
    WS_TABSTOP = 1u << 0,   // Tab reaches the control
    WS_GROUP = 1u << 1,     // the control starts a group (radio buttons, arrow keys)
    WS_DISABLED = 1u << 2,  // starts disabled
    WS_HIDDEN = 1u << 3,    // starts hidden
    WS_BORDER = 1u << 4,
    WS_HSCROLL = 1u << 5,
    WS_VSCROLL = 1u << 6,
    ES_MULTILINE = 1u << 7,
    ES_AUTOHSCROLL = 1u << 8,
    ES_AUTOVSCROLL = 1u << 9,
    ES_WANTRETURN = 1u << 10,       // Enter in a multi-line edit is a line break
    CBS_DROPDOWN = 1u << 11,        // combo box with an editable field
    CBS_DROPDOWNLIST = 1u << 12,    // combo box whose field shows the selected item only
    LBS_NOTIFY = 1u << 13,          // list box tells its dialog of selection changes and clicks
    LBS_USETABSTOPS = 1u << 14,     // list box expands tabs at every 32 dialog units
    LBS_OWNERDRAWFIXED = 1u << 15,  // the dialog draws the list's rows, all of one height
    // Dialog styles.
    WS_POPUP = 1u << 16,
    WS_CHILD = 1u << 17,  // a form inside another window, without a frame of its own
    WS_CAPTION = 1u << 18,
    WS_SYSMENU = 1u << 19,  // the close box
    DS_MODALFRAME = 1u << 20,
    WS_VISIBLE = 1u << 21,  // a modeless dialog shows itself as soon as it is created
};

// The id of controls the program never addresses.
inline constexpr int IDC_STATIC = -1;

struct DialogControl {
    ControlKind kind;
    int nID;
    const char* pszText;  // "&x" marks the mnemonic, "&&" a literal "&"; icons: the icon number
    int x, y, cx, cy;
    UINT nStyle;
    std::span<const char* const> items = {};  // combo box items, added when the dialog is built
};

struct DialogTemplate {
    UINT nID;
    const char* pszCaption;
    int x, y, cx, cy;         // position relative to the owner's client area, and client size
    const char* pszFontFace;  // "MS Sans Serif" or "MS Serif"
    int nPointSize;
    UINT nStyle;
    std::span<const DialogControl> controls;
};

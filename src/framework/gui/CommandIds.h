#pragma once

#include "framework/core/Types.h"

// The framework's own numbers: the standard commands that menus, accelerators and the toolbar
// send, and the strings the framework shows. The status-bar prompt of each command is the
// string of the same number. The program's own numbers are in src/resources/ResourceIds.h.
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_FILE_CLOSE = 57602;
inline constexpr UINT ID_FILE_SAVE = 57603;
inline constexpr UINT ID_FILE_SAVE_AS = 57604;
inline constexpr UINT ID_FILE_PRINT = 57607;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr UINT ID_FILE_MRU_FILE1 = 57616;  // up to 57619 for the fourth entry
inline constexpr UINT ID_EDIT_COPY = 57634;
inline constexpr UINT ID_EDIT_CUT = 57635;
inline constexpr UINT ID_EDIT_PASTE = 57637;
inline constexpr UINT ID_EDIT_UNDO = 57643;
inline constexpr UINT ID_WINDOW_NEW = 57648;
inline constexpr UINT ID_WINDOW_ARRANGE = 57649;
inline constexpr UINT ID_WINDOW_CASCADE = 57650;
inline constexpr UINT ID_WINDOW_TILE_HORZ = 57651;
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;
inline constexpr UINT ID_PREV_PANE = 57681;
inline constexpr UINT ID_VIEW_TOOLBAR = 59392;
inline constexpr UINT ID_VIEW_STATUS_BAR = 59393;
inline constexpr UINT ID_INDICATOR_CAPS = 59137;
inline constexpr UINT ID_INDICATOR_NUM = 59138;

// The first window of the MDI child list the framework appends to the "&Window" menu.
inline constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;

// The program's name, the title of every message box.
inline constexpr UINT AFX_IDS_APP_TITLE = 57344;

// The message pane's idle text, "Ready".
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;

// The titles of the Open and Save As dialogs.
inline constexpr UINT AFX_IDS_OPENFILE = 61440;
inline constexpr UINT AFX_IDS_SAVEFILE = 61441;

// The standard "All Files (*.*)" filter of the Open and Save As dialogs.
inline constexpr UINT AFX_IDS_ALLFILTER = 61442;

// "Save changes to %1?", asked when a modified document is closed.
inline constexpr UINT AFX_IDP_ASK_TO_SAVE = 61699;

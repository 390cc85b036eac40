// Dialog 107: the modeless help window "The Little Help".
#include "framework/core/MessageBoxService.h"
#include "framework/gui/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace {

// The rows are placed by their coordinates, not by their order here: the two lines about the MFC
// base class stand last in the array but at y 148 and 156, above the closing lines at 172 and 180.
// A row is 8 units high, one line of text, so the text is broken by hand, with 8 units from line
// to line and 12 between paragraphs (24 to 36, 60 to 72). An indented row gives up as much width
// as it moves right, so that x + cx stays 187, the dialog's width: 4 + 183, 8 + 179, 16 + 171.
constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                       id           text                                                        x    y   cx  cy  style
    {ControlKind::DefPushButton,  IDOK,        "Thank You",                                                68, 192,  50, 14, WS_TABSTOP},
    {ControlKind::Static,         IDC_STATIC,  "Hey, brother!",                                            12,   4, 175,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "The best way to know how to use this very complicated",    4,  16, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "program is to try it!",                                    4,  24, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "The \"Document\" is only header for .H and .CPP files.",   4,  36, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "Change them and save in your private place for future",    4,  44, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "use. The literal strings are passed \"as is\", except",    4,  52, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "some \"variables\", which are:",                           4,  60, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "- <ClassName>, replaced with the class name;",             8,  72, 179,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "- <FileName>, replaced with the file name;",               8,  80, 179,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "- <ParentClassName>, replaced with the name",              8,  88, 179,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "of the base class;",                                       16,  96, 171,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "- <Today>, replaced with the current date and time.",      8, 104, 179,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "If you use MFC and want to import the created classes",    4, 116, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "to ClassWizard, you have to turn on the \"Message Map\"",  4, 124, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "checkbox. If you want your class to be SERIAL, ",          4, 132, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "you have to define the Serial Sceme - number or name.",    4, 140, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "I hope you will like to work with my program.",            20, 172, 167,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "Have a ++nice C++ day!",                                   53, 180, 134,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "Naturally, the MFC class must be derived from some",       4, 148, 183,  8, 0},
    {ControlKind::Static,         IDC_STATIC,  "MFC class.",                                               4, 156, 183,  8, 0},
    // clang-format on
};

}  // namespace

// A const object at namespace scope is local to its source file, so without extern the declaration
// in DialogTemplates.cpp would not link. The constinit makes the compiler reject an initializer
// that would have to run at startup. WS_VISIBLE matters for a modeless window, which Win32 does
// not show by itself after creating it. The button ends at 192 + 14 = 206 of the 210 units, so
// another line of text needs a taller dialog.
extern constinit const DialogTemplate g_dlgLittleHelp = {
    IDD_LITTLE_HELP,
    "The Little Help",
    0,
    0,
    187,
    210,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
    kControls};

// Dialog 100: the About box.
#include "framework/core/MessageBoxService.h"
#include "framework/gui/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace {

// The fixed rows share IDC_STATIC, while the version number has an id of its own by which it can
// be told apart. It stands on the same line as its caption, which ends at 45 + 79 = 124; the
// number starts at 128, so a longer caption would run into it.
constexpr DialogControl kControls[] = {
    // clang-format off
    // kind                       id            text                                 x    y   cx  cy  style
    {ControlKind::Icon,           IDC_STATIC,   "2",                                 11, 17,  18, 20, 0},
    {ControlKind::Static,         IDC_STATIC,   "C++ Quillmark Version",             45,  8,  79,  8, 0},
    {ControlKind::Static,         IDC_STATIC,   "C++ class skeletons for MFC",       37, 16, 132,  8, 0},
    {ControlKind::DefPushButton,  IDOK,         "OK",                                68, 60,  45, 16, WS_TABSTOP},
    {ControlKind::Static,         IDC_STATIC,   "Free to use, copy and give away,",  46, 36, 131, 8, 0},
    {ControlKind::Static,         IDC_STATIC,   "with no warranty of any kind.",     21, 48, 158,  8, 0},
    {ControlKind::Static,         IDC_VERSION,  "0.000000",                          128,  8,  52,  8, 0},
    // clang-format on
};

}  // namespace

// A const object has internal linkage by default, so extern is what lets other files name it;
// constinit demands constant initialisation, so no start-up code can see it half built.
extern constinit const DialogTemplate g_dlgAbout = {
    IDD_ABOUTBOX,
    "About Quillmark",
    50,
    100,
    182,
    77,
    "MS Serif",
    12,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    kControls};

// The menu bars: 2 while no document window is open, 3 while one is active.
#include "framework/gui/CommandIds.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

namespace {

// "Recent File" stands greyed where the framework puts the recent-file list.
constexpr MenuItemResource kFileItems2[] = {
    {ID_FILE_NEW, "&New\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {0, nullptr},
    {ID_FILE_MRU_FILE1, "Recent File", true},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
};

constexpr MenuItemResource kFileItems3[] = {
    {ID_FILE_NEW, "&New\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {ID_FILE_CLOSE, "&Close"},
    {ID_FILE_SAVE, "&Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {0, nullptr},
    {ID_FILE_MRU_FILE1, "Recent File", true},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
};

constexpr MenuItemResource kViewItems[] = {
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
};

// The class description of the active document window, and the code style: only the code
// style while no document window is open.
constexpr MenuItemResource kClassItems2[] = {
    {ID_CODE_STYLE, "Code &Style..."},
};

constexpr MenuItemResource kClassItems3[] = {
    {ID_OPEN_DESCRIPTION, "&Open Description..."},
    {ID_SAVE_DESCRIPTION, "Save Description &As..."},
    {0, nullptr},
    {ID_CODE_STYLE, "Code &Style..."},
};

constexpr MenuItemResource kWindowItems[] = {
    {ID_WINDOW_NEW, "&New Window"},
    {ID_WINDOW_CASCADE, "&Cascade"},
    {ID_WINDOW_TILE_HORZ, "&Tile"},
    {ID_WINDOW_ARRANGE, "&Arrange Icons"},
};

constexpr MenuItemResource kHelpItems[] = {
    {ID_APP_ABOUT, "&About Quillmark..."},
    {ID_USAGE, "&Usage\tF1"},
};

constexpr PopupResource kMenu2[] = {
    {"&File", kFileItems2},
    {"&View", kViewItems},
    {"Cl&ass", kClassItems2},
    {"&Help", kHelpItems},
};

constexpr PopupResource kMenu3[] = {
    {"&File", kFileItems3},    {"&View", kViewItems}, {"Cl&ass", kClassItems3},
    {"&Window", kWindowItems}, {"&Help", kHelpItems},
};

constexpr MenuResource kMenus[] = {
    {IDR_MAINFRAME, kMenu2},
    {IDR_QUILLMARK_TYPE, kMenu3},
};

}  // namespace

std::span<const MenuResource> ProgramMenus() { return kMenus; }

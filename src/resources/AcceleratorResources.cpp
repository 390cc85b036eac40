// The main frame's accelerator table (2). The editing commands 57634 to 57643 have keys but
// no handler anywhere in the program.
#include "framework/gui/CommandIds.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

namespace {

constexpr AcceleratorResource kMainFrameKeys[] = {
    {"Ctrl+N", ID_FILE_NEW},   {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},  {"Ctrl+P", ID_FILE_PRINT},
    {"Ctrl+C", ID_EDIT_COPY},  {"Ctrl+Ins", ID_EDIT_COPY},
    {"Ctrl+X", ID_EDIT_CUT},   {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+V", ID_EDIT_PASTE}, {"Shift+Ins", ID_EDIT_PASTE},
    {"Ctrl+Z", ID_EDIT_UNDO},  {"Alt+Backspace", ID_EDIT_UNDO},
    {"F1", ID_USAGE},          {"Shift+F6", ID_PREV_PANE},
};

constexpr AcceleratorTable kTables[] = {{IDR_MAINFRAME, kMainFrameKeys}};

}  // namespace

std::span<const AcceleratorTable> ProgramAcceleratorTables() { return kTables; }

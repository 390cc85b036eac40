#pragma once

#include "framework/core/Types.h"

struct tagOFNW;
struct tagPDW;

// The system's common dialogs (comdlg32), loaded the first time one is shown: the library and
// those it needs take a third of the program's memory at start, for dialogs most runs never
// open. Each returns what the system's function (GetOpenFileNameW, GetSaveFileNameW, PrintDlgW)
// does; FALSE when the library cannot be loaded.
namespace CommonDialogs {

BOOL OpenFileName(tagOFNW* pOpen);
BOOL SaveFileName(tagOFNW* pOpen);
BOOL PrintDialog(tagPDW* pPrint);

}  // namespace CommonDialogs

#pragma once

#include "framework/core/Types.h"
#include "framework/gui/win32/Win32Handles.h"

// The program's images (framework/gui/ResourceTables.h, in XPM form) as the system's pictures,
// made on first use and kept for the program's life.

// Icon nID (2 or 3); nullptr for another number.
HICON ResourceIcon(UINT nID);

// The button images of toolbar bitmap nID, cut from its strip into an image list of
// kToolbarImageWidth-wide images; nullptr for another number.
HIMAGELIST ToolbarImageList(UINT nID);

#pragma once

#include <QIcon>
#include <QPixmap>
#include <vector>

#include "framework/core/Types.h"

// The program's images as Qt pictures.

// Icon nID (2 or 3); a null icon for another number.
QIcon ResourceIcon(UINT nID);

// The button images of toolbar bitmap nID, cut from its strip, left to right; empty for
// another number.
std::vector<QPixmap> ToolbarImages(UINT nID);

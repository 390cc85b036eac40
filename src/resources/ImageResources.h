#pragma once

#include <span>

#include "framework/core/Types.h"

// An image in XPM form: the header line "width height colours 1", one line per colour, then
// one line of pixels per row ("." is transparent).
using XpmImage = std::span<const char* const>;

// Toolbar bitmap 2: a 64×15 strip of four 16×15 button images, New, Open, Save and Help.
XpmImage ToolbarBitmap(UINT nID);
inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;

// Icon 2 (the program) and icon 3 (its documents), 32×32; empty for another number.
XpmImage IconImage(UINT nID);

#pragma once

#include <span>

#include "framework/core/CRect.h"

// Where a window restored from saved edges ends up, as the system's window placement does it:
// a rectangle that shares some area with a screen stays as it is; one that lies entirely off
// every screen goes onto the nearest screen, as far as that screen allows keeping its place
// and size (shrunk to the screen when larger). With no screens the rectangle is unchanged.
CRect PlaceOnScreens(const CRect& rcWindow, std::span<const CRect> screens);

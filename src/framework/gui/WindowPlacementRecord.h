#pragma once

#include "framework/core/CRect.h"
#include "framework/core/Types.h"

// The window placement record: the show state and the normal (restored) rectangle of a
// top-level window, in screen pixels of the window's client area. The caller sets length to
// sizeof(WINDOWPLACEMENT) before a query; a record with another length is refused.
struct WINDOWPLACEMENT {
    UINT length = 0;
    UINT flags = 0;
    UINT showCmd = 0;  // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    struct {
        int x, y;
    } ptMinPosition{}, ptMaxPosition{};
    CRect rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);

inline constexpr UINT SW_SHOWNORMAL = 1;
inline constexpr UINT SW_SHOWMINIMIZED = 2;
inline constexpr UINT SW_SHOWMAXIMIZED = 3;

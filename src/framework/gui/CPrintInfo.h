#pragma once

#include "framework/core/Types.h"

class QPrinter;

// What a view's printing steps share: the printer the print dialog chose and the page being
// printed (from 1).
struct CPrintInfo {
    QPrinter* m_pPrinter = nullptr;  // owned by the print command; valid while it runs
    UINT m_nCurPage = 1;
    UINT m_nNumPages = 1;
};

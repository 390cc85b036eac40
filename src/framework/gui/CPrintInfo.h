#pragma once

#include "framework/core/Types.h"

class QPrinter;

// What a view's printing steps share: the printer the print dialog chose, whether the pages
// go to the print preview, and the page being printed (from 1). OnBeginPrinting sets the
// number of pages once it has laid them out.
struct CPrintInfo {
    QPrinter* m_pPrinter = nullptr;  // owned by the print command; valid while it runs
    BOOL m_bPreview = FALSE;
    UINT m_nCurPage = 1;
    UINT m_nNumPages = 1;
};

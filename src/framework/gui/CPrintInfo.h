#pragma once

#include "framework/core/Types.h"

// The margins of a printed page on every side, from the paper's edge: those of a printed
// document, not the few millimetres a printer cannot reach.
inline constexpr int kPrintMarginMillimetres = 20;

// What a view's printing steps share: whether the pages go to the print preview, the range of
// pages the print dialog chose, and the page being printed (from 1). OnBeginPrinting sets the
// number of pages once it has laid them out.
struct CPrintInfo {
    BOOL m_bPreview = FALSE;
    UINT m_nFromPage = 1;
    UINT m_nToPage = 0xFFFF;  // the last page, when the range goes to the end
    UINT m_nCurPage = 1;
    UINT m_nNumPages = 1;
};

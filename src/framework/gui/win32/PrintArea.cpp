/*
 * Places a printed page on the sheet by working out its horizontal and vertical spans separately
 * with the same arithmetic.
 */
#include "framework/gui/win32/PrintArea.h"

#include <algorithm>

#include "framework/gui/CPrintInfo.h"

namespace {

struct Span {
    int nStart, nLength;
};

Span SpanInsideMargins(int nPaper, int nOffset, int nPrintable, int nDpi) {
    // 10 / 254 is 1 / 25.4, millimetres to inches in whole numbers: 20 mm at 254 dpi would be 200
    // pixels, less the offset of the printable area.
    const int nMargin = kPrintMarginMillimetres * nDpi * 10 / 254;
    const int nStart = std::max(nMargin - nOffset, 0);
    const int nEnd = std::min(nPaper - nMargin - nOffset, nPrintable);
    if (nPaper <= 0 || nEnd <= nStart) return {0, nPrintable};
    return {nStart, nEnd - nStart};
}

}  // namespace

PrintArea PrintArea::InsideMargins(const PaperGeometry& paper) {
    const Span x =
        SpanInsideMargins(paper.nPaperWidth, paper.nOffsetX, paper.nPrintableWidth, paper.nDpiX);
    const Span y =
        SpanInsideMargins(paper.nPaperHeight, paper.nOffsetY, paper.nPrintableHeight, paper.nDpiY);
    return {x.nStart, y.nStart, x.nLength, y.nLength};
}

#pragma once

// A printer's paper as its device context describes it, in the printer's pixels.
struct PaperGeometry {
    int nPaperWidth, nPaperHeight;  // the whole sheet; 0 where the device has no paper
    int nOffsetX, nOffsetY;         // where the printable area starts, from the sheet's edge
    int nPrintableWidth, nPrintableHeight;
    int nDpiX, nDpiY;
};

// The part of the printable area inside the margins of a printed page
// (kPrintMarginMillimetres from the sheet's edges), from the printable area's origin. Where
// the printer cannot reach that far, its own edge; where the sheet is too small for the
// margins, or unknown, the whole printable area.
struct PrintArea {
    int nLeft, nTop, nWidth, nHeight;

    static PrintArea InsideMargins(const PaperGeometry& paper);
};

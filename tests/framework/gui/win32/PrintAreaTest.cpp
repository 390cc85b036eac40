// Where the printed pages' text goes on a printer's sheet.
#include <gtest/gtest.h>

#include "framework/gui/win32/PrintArea.h"

namespace {

// A4 at 600 dots per inch: 4960 x 7014 dots; 20 mm are 472 dots.
TEST(PrintAreaTest, ThePageLiesInsideMarginsOf20MillimetresWhereThePrinterReaches) {
    struct Row {
        const char* szCase;
        PaperGeometry paper;
        PrintArea area;
    };
    // The area is measured from the corner of the printable area, not of the sheet: in the first
    // case a margin of 472 dots less the 80 out of reach gives 392, and the width is 4960 - 2 *
    // 472 = 4016. In the fourth, 20 mm are 236 dots across and 944 down, so left is 236 - 40 = 196
    // and top 944 - 160 = 784. Where two margins exceed the sheet, 944 against 300, the whole
    // printable area is expected.
    const Row kRows[] = {
        {"a printer reaching to 3.4 mm of each edge (80 dots)",
         {4960, 7014, 80, 80, 4800, 6854, 600, 600},
         {392, 392, 4016, 6070}},
        {"a printer reaching to every edge",
         {4960, 7014, 0, 0, 4960, 7014, 600, 600},
         {472, 472, 4016, 6070}},
        {"a printer whose own edge is wider than the margins",
         {4960, 7014, 600, 600, 3760, 5814, 600, 600},
         {0, 0, 3760, 5814}},
        {"different resolutions across and down",
         {2480, 14028, 40, 160, 2400, 13708, 300, 1200},
         {196, 784, 2008, 12140}},
        {"no sheet known: the whole printable area",
         {0, 0, 0, 0, 1280, 1024, 96, 96},
         {0, 0, 1280, 1024}},
        {"a sheet too small for the margins",
         {300, 300, 0, 0, 300, 300, 600, 600},
         {0, 0, 300, 300}},
    };
    for (const Row& row : kRows) {
        const PrintArea area = PrintArea::InsideMargins(row.paper);
        EXPECT_EQ(area.nLeft, row.area.nLeft) << row.szCase;
        EXPECT_EQ(area.nTop, row.area.nTop) << row.szCase;
        EXPECT_EQ(area.nWidth, row.area.nWidth) << row.szCase;
        EXPECT_EQ(area.nHeight, row.area.nHeight) << row.szCase;
    }
}

}  // namespace

/*
 * Checks PlaceOnScreens against made-up screen rectangles, so no window or monitor is needed. A
 * saved rectangle that overlaps a screen comes back unchanged; one that overlaps none moves onto
 * the nearest and shrinks where it does not fit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/WindowPlacement.h"

// Found by the test framework through the rectangle's (global) namespace.
static void PrintTo(const CRect& rc, std::ostream* pOut) {
    *pOut << "{" << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << "}";
}

TEST(WindowPlacementTest, RectangleOffEveryScreenMovesOntoTheNearest) {
    // Two screens side by side: 0..1920 and 1920..3200 (the second one shorter).
    const std::vector<CRect> screens = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
    // A move goes no further than needed: the 800 by 600 "far right and low" ends at 3200 - 800 =
    // 2400 and 1024 - 600 = 424. Right and bottom edges are exclusive, so ending at x = 0 shares
    // no pixel with the first screen.
    const struct {
        const char* pszName;
        CRect rcSaved;
        CRect rcPlaced;
    } kCases[] = {
        {"inside", {100, 50, 900, 650}, {100, 50, 900, 650}},
        {"partly off", {-300, -20, 500, 600}, {-300, -20, 500, 600}},
        {"across both screens", {1500, 100, 2300, 700}, {1500, 100, 2300, 700}},
        {"far left", {-5000, 100, -4200, 700}, {0, 100, 800, 700}},
        {"far right and low", {9000, 2000, 9800, 2600}, {2400, 424, 3200, 1024}},
        {"above the second screen", {2000, -900, 2600, -100}, {2000, 0, 2600, 800}},
        {"touching an edge only", {-800, 0, 0, 600}, {0, 0, 800, 600}},
        {"larger than the screen", {-9000, 0, -4000, 3000}, {0, 0, 1920, 1080}},
        {"extreme edges", {2000000000, 2000000000, 2100000000, 2100000000}, {1920, 0, 3200, 1024}},
    };
    for (const auto& testCase : kCases) {
        EXPECT_EQ(PlaceOnScreens(testCase.rcSaved, screens), testCase.rcPlaced) << testCase.pszName;
    }
}

TEST(WindowPlacementTest, WithoutScreensTheRectangleStays) {
    const CRect rcSaved{-5000, 0, -4000, 600};
    EXPECT_EQ(PlaceOnScreens(rcSaved, {}), rcSaved);
}

/*
 * Brings a window rectangle back into view: PlaceOnScreens returns it as it is when Overlap finds
 * a screen under it, otherwise it picks the screen with the smallest SquaredDistance and lets
 * FitSpan move each axis by itself.
 */
#include "framework/core/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace {

bool Overlap(const CRect& a, const CRect& b) {
    // The comparisons are strict: rectangles that merely touch share no area, nor does an empty
    // one with anything.
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Squared distance between the nearest points of two rectangles; in double, since saved
// edges may be anything an int holds.
double SquaredDistance(const CRect& a, const CRect& b) {
    const double dx = std::max(
        {0.0, static_cast<double>(b.left) - a.right, static_cast<double>(a.left) - b.right});
    const double dy = std::max(
        {0.0, static_cast<double>(b.top) - a.bottom, static_cast<double>(a.top) - b.bottom});
    return dx * dx + dy * dy;
}

// Moves [nStart, nEnd) into [nLow, nHigh), shrinking it when it is longer.
void FitSpan(int& nStart, int& nEnd, int nLow, int nHigh) {
    // Saved edges can lie further apart than an int reaches, hence 64 bits; a reversed span counts
    // as length 0.
    const int64_t nLength = std::clamp<int64_t>(int64_t{nEnd} - nStart, 0, int64_t{nHigh} - nLow);
    // [2000, 2300) in [0, 1920) keeps its length 300, so its start is held to at most 1620, giving
    // [1620, 1920).
    const int64_t nNewStart = std::clamp<int64_t>(nStart, nLow, nHigh - nLength);
    nStart = static_cast<int>(nNewStart);
    nEnd = static_cast<int>(nNewStart + nLength);
}

}  // namespace

CRect PlaceOnScreens(const CRect& rcWindow, std::span<const CRect> screens) {
    if (screens.empty()) return rcWindow;
    if (std::any_of(screens.begin(), screens.end(),
                    [&](const CRect& rcScreen) { return Overlap(rcWindow, rcScreen); })) {
        return rcWindow;
    }
    const CRect& rcNearest =
        *std::min_element(screens.begin(), screens.end(), [&](const CRect& a, const CRect& b) {
            return SquaredDistance(rcWindow, a) < SquaredDistance(rcWindow, b);
        });
    CRect rcPlaced = rcWindow;
    FitSpan(rcPlaced.left, rcPlaced.right, rcNearest.left, rcNearest.right);
    FitSpan(rcPlaced.top, rcPlaced.bottom, rcNearest.top, rcNearest.bottom);
    return rcPlaced;
}

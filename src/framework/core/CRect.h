#pragma once

// A rectangle in screen pixels, right and bottom edges exclusive, as the window placement
// record holds it.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }

    friend bool operator==(const CRect&, const CRect&) = default;
};

#pragma once

// A rectangle in pixels, right and bottom edges exclusive: a window on the screen, as the
// window placement record holds it, or a list row on the surface it is drawn on.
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

/*
 * Turns the program's XPM images into icons and toolbar image lists. Decode reads the text into
 * pixels, from which a colour bitmap and a matching mask are made; the system copies both into the
 * finished picture. Each picture is kept in a map by its number, and callers share that one
 * handle, so they must not destroy it.
 */
#include "framework/gui/win32/ResourceImages.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/gui/ResourceTables.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// An XPM image as 32-bit pixels, top row first, with the transparent ones' alpha 0.
struct Pixels {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<std::uint32_t> argb;
};

Pixels Decode(XpmImage image) {
    Pixels pixels;
    int nColours = 0;
    int nCharsPerPixel = 0;
    // An image that is missing, has a malformed header, uses more than one character per pixel or
    // has too few lines gives empty Pixels, whose zero width the callers test for.
    if (image.empty() ||
        std::sscanf(image[0], "%d %d %d %d", &pixels.nWidth, &pixels.nHeight, &nColours,
                    &nCharsPerPixel) != 4 ||
        nCharsPerPixel != 1 || image.size() < static_cast<size_t>(1 + nColours + pixels.nHeight)) {
        return {};
    }
    std::map<char, std::uint32_t> colours;
    for (int i = 1; i <= nColours; ++i) {
        const char* pszLine = image[static_cast<size_t>(i)];
        const char* pszHash = std::strchr(pszLine, '#');
        // A colour without '#', such as None, becomes 0, fully transparent; #FF0000 becomes
        // 0xFFFF0000, opaque red.
        colours[pszLine[0]] = pszHash ? 0xFF000000u | std::stoul(pszHash + 1, nullptr, 16) : 0;
    }
    for (int y = 0; y < pixels.nHeight; ++y) {
        const char* pszRow = image[static_cast<size_t>(1 + nColours + y)];
        // A character missing from the colour table reads as 0 too, and so is transparent.
        for (int x = 0; x < pixels.nWidth; ++x) pixels.argb.push_back(colours[pszRow[x]]);
    }
    return pixels;
}

// A top-down 32-bit section with pixels' colours and alpha.
HBITMAP ColourBitmap(const Pixels& pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.nWidth;
    // A negative height makes the section top-down, matching the row order of the pixels, so they
    // can be copied in one block.
    info.bmiHeader.biHeight = -pixels.nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBitmap) std::memcpy(pBits, pixels.argb.data(), pixels.argb.size() * sizeof(std::uint32_t));
    return hBitmap;
}

// The monochrome mask of the transparent pixels (set bits), rows padded to 16 bits.
HBITMAP MaskBitmap(const Pixels& pixels) {
    // CreateBitmap expects rows of whole 16-bit words: 17 pixels take 4 bytes.
    const int nRowBytes = (pixels.nWidth + 15) / 16 * 2;
    std::vector<BYTE> bits(static_cast<size_t>(nRowBytes * pixels.nHeight), 0);
    for (int y = 0; y < pixels.nHeight; ++y) {
        for (int x = 0; x < pixels.nWidth; ++x) {
            if ((pixels.argb[static_cast<size_t>(y * pixels.nWidth + x)] >> 24) == 0) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the row's second
                // byte.
                bits[static_cast<size_t>(y * nRowBytes + x / 8)] |=
                    static_cast<BYTE>(0x80 >> (x % 8));
            }
        }
    }
    return CreateBitmap(pixels.nWidth, pixels.nHeight, 1, 1, bits.data());
}

}  // namespace

HICON ResourceIcon(UINT nID) {
    static std::map<UINT, HICON> s_icons;
    if (const auto it = s_icons.find(nID); it != s_icons.end()) return it->second;
    const Pixels pixels = Decode(IconImage(nID));
    HICON hIcon = nullptr;
    if (pixels.nWidth > 0) {
        ICONINFO info{};
        info.fIcon = TRUE;
        info.hbmColor = ColourBitmap(pixels);
        info.hbmMask = MaskBitmap(pixels);
        hIcon = CreateIconIndirect(&info);
        // CreateIconIndirect copies the bitmaps, so these are still ours to delete.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    // A nullptr is stored as well, so a number without an image is not decoded again.
    return s_icons[nID] = hIcon;
}

HIMAGELIST ToolbarImageList(UINT nID) {
    static std::map<UINT, HIMAGELIST> s_lists;
    if (const auto it = s_lists.find(nID); it != s_lists.end()) return it->second;
    const Pixels pixels = Decode(ToolbarBitmap(nID));
    HIMAGELIST hList = nullptr;
    if (pixels.nWidth >= kToolbarImageWidth) {
        hList = ImageList_Create(kToolbarImageWidth, kToolbarImageHeight, ILC_COLOR32 | ILC_MASK,
                                 pixels.nWidth / kToolbarImageWidth, 0);
        HBITMAP hColour = ColourBitmap(pixels);
        HBITMAP hMask = MaskBitmap(pixels);
        // The list cuts the strip by its own image width, so one call adds all the buttons.
        ImageList_Add(hList, hColour, hMask);
        DeleteObject(hColour);
        DeleteObject(hMask);
    }
    return s_lists[nID] = hList;
}

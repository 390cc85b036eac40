/*
 * Draws text through a GDI device context, either on a screen or on the pages of a print job. For
 * a printer the constructor starts the first page, NewPage ends one and starts the next, and the
 * destructor ends the last, so the caller must have started the document before and end it
 * afterwards. For a screen the context's state is saved at first and restored at the end. Text is
 * placed by its baseline on both.
 */
#include "framework/gui/win32/GdiDC.h"

#include <cmath>
#include <string>

#include "framework/core/windows/WideText.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

PaperGeometry PaperOf(HDC hDC) {
    return {GetDeviceCaps(hDC, PHYSICALWIDTH),   GetDeviceCaps(hDC, PHYSICALHEIGHT),
            GetDeviceCaps(hDC, PHYSICALOFFSETX), GetDeviceCaps(hDC, PHYSICALOFFSETY),
            GetDeviceCaps(hDC, HORZRES),         GetDeviceCaps(hDC, VERTRES),
            GetDeviceCaps(hDC, LOGPIXELSX),      GetDeviceCaps(hDC, LOGPIXELSY)};
}

// A printer's page lies inside the margins of a printed page; a screen's is the whole device.
PrintArea AreaOf(HDC hDC, GdiDC::Surface surface) {
    if (surface == GdiDC::Surface::PrinterPage) return PrintArea::InsideMargins(PaperOf(hDC));
    return {0, 0, GetDeviceCaps(hDC, HORZRES), GetDeviceCaps(hDC, VERTRES)};
}

}  // namespace

GdiDC::GdiDC(HDC hDC, Surface surface)
    : m_hDC(hDC), m_surface(surface), m_area(AreaOf(hDC, surface)) {
    if (m_surface == Surface::PrinterPage) {
        StartPageInsideMargins();
        SetTextColor(m_hDC, RGB(0, 0, 0));
    } else {
        m_nSavedState = SaveDC(m_hDC);
        SetTextAlign(m_hDC, TA_BASELINE | TA_LEFT);
    }
    SetBkMode(m_hDC, TRANSPARENT);
}

// A font cannot be deleted properly while it is selected, so the context gets its first font back
// before m_hFont goes.
GdiDC::~GdiDC() {
    if (m_surface == Surface::PrinterPage) EndPage(m_hDC);
    if (m_hOldFont) SelectObject(m_hDC, m_hOldFont);
    if (m_hFont) DeleteObject(m_hFont);
    if (m_nSavedState != 0) RestoreDC(m_hDC, m_nSavedState);
}

int GdiDC::GetPageWidth() const { return m_area.nWidth; }

int GdiDC::GetPageHeight() const { return m_area.nHeight; }

void GdiDC::SelectFont(const FontSpec& font) {
    // A negative height asks for the height of the characters without the internal leading, which
    // is what a point size means. At 96 dots per inch, 10 points give 10 * 96 / 72, rounded to 13,
    // so -13.
    const int nHeight = -MulDiv(font.nPointSize, GetDeviceCaps(m_hDC, LOGPIXELSY), 72);
    const BYTE nPitch = font.bFixedPitch ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE;
    HFONT hFont = CreateFontW(nHeight, 0, 0, 0, font.bBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                              FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, nPitch, WideFromUtf8(font.pszFaceName).c_str());
    const HGDIOBJ hPrevious = SelectObject(m_hDC, hFont);
    // Only the first call stores the font the context came with; later ones would find a font made
    // here.
    if (!m_hOldFont) m_hOldFont = hPrevious;
    // The new font is already selected, so the one before it is free to be deleted.
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = hFont;
}

CDC::FontMetrics GdiDC::GetFontMetrics() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(m_hDC, &metrics);
    SIZE m{};
    GetTextExtentPoint32W(m_hDC, L"M", 1, &m);
    return {static_cast<double>(metrics.tmAscent),
            static_cast<double>(metrics.tmHeight + metrics.tmExternalLeading),
            static_cast<double>(m.cx)};
}

int GdiDC::GetTextExtent(const CString& strText) const {
    const std::wstring text = WideFromUtf8(strText.view());
    SIZE size{};
    GetTextExtentPoint32W(m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
}

void GdiDC::TextOut(double x, double y, const CString& strText) {
    const std::wstring text = WideFromUtf8(strText.view());
    // GDI takes whole units, so positions are rounded to the nearest: 10.6 becomes 11, where a
    // plain cast would give 10.
    TextOutW(m_hDC, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
             text.c_str(), static_cast<int>(text.size()));
}

void GdiDC::NewPage() {
    // A screen has no pages, so the call does nothing there.
    if (m_surface != Surface::PrinterPage) return;
    EndPage(m_hDC);
    StartPageInsideMargins();
}

// StartPage may reset the device context's state (it does on older systems), so the origin and
// the alignment are set again for every page.
void GdiDC::StartPageInsideMargins() {
    StartPage(m_hDC);
    // From here on (0, 0) is the corner inside the margins, so callers use the same coordinates on
    // every page.
    SetViewportOrgEx(m_hDC, m_area.nLeft, m_area.nTop, nullptr);
    SetTextAlign(m_hDC, TA_BASELINE | TA_LEFT);
}

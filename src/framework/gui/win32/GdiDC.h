#pragma once

#include "framework/gui/CDC.h"
#include "framework/gui/win32/PrintArea.h"
#include "framework/gui/win32/Win32Handles.h"

// A device context over a GDI device context: a printer's, whose document has been started and
// whose page is the part of the sheet inside the margins of a printed page (PrintArea), or the
// one a window gives a list row to be drawn on, with its font and text colour.
class GdiDC final : public CDC {
public:
    enum class Surface { PrinterPage, Screen };

    // hDC must outlive this object. On a printer a page is started and ends with it; on the
    // screen the device context is given back as it came.
    GdiDC(HDC hDC, Surface surface);
    ~GdiDC() override;

    int GetPageWidth() const override;
    int GetPageHeight() const override;
    void SelectFont(const FontSpec& font) override;
    FontMetrics GetFontMetrics() const override;
    int GetTextExtent(const CString& strText) const override;
    void TextOut(double x, double y, const CString& strText) override;
    void NewPage() override;

private:
    void StartPageInsideMargins();

    HDC m_hDC;
    Surface m_surface;
    PrintArea m_area;
    int m_nSavedState = 0;
    HFONT m_hFont = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
};

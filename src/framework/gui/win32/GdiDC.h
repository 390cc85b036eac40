#pragma once

#include "framework/gui/CDC.h"
#include "framework/gui/win32/PrintArea.h"
#include "framework/gui/win32/Win32Handles.h"

// A device context over a printer's GDI device context, whose document has been started. Its
// page is the part of the sheet inside the margins of a printed page (PrintArea).
class GdiDC final : public CDC {
public:
    // hDC must outlive this object; a page is started and ends with it.
    explicit GdiDC(HDC hDC);
    ~GdiDC() override;

    int GetPageWidth() const override;
    int GetPageHeight() const override;
    void SelectFont(const FontSpec& font) override;
    FontMetrics GetFontMetrics() const override;
    void TextOut(double x, double y, const CString& strText) override;
    void NewPage() override;

private:
    void StartPageInsideMargins();

    HDC m_hDC;
    PrintArea m_area;
    HFONT m_hFont = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
};

#pragma once

#include <QFont>

#include "framework/gui/CDC.h"

class QPainter;
class QPrinter;

// A device context over a QPainter: a printer's pages, the preview's, a picture's, or a list
// row's. It starts with the painter's font and pen.
class QtPaintDC final : public CDC {
public:
    // painter (and pPrinter, whose pages NewPage turns; nullptr for one page) must outlive
    // the device context.
    explicit QtPaintDC(QPainter& painter, QPrinter* pPrinter = nullptr);

    int GetPageWidth() const override;
    int GetPageHeight() const override;
    void SelectFont(const FontSpec& font) override;
    FontMetrics GetFontMetrics() const override;
    int GetTextExtent(const CString& strText) const override;
    void TextOut(double x, double y, const CString& strText) override;
    void NewPage() override;

private:
    QPainter& m_painter;
    QPrinter* m_pPrinter;
    QFont m_font;
};

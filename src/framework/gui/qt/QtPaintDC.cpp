/*
 * Draws and measures text for one QPainter, with m_font as the state its methods share. SelectFont
 * gives the font to the painter and keeps a copy, and the measuring methods build their metrics
 * from that copy and the painter's device, so a font must be selected before its text is measured.
 */
#include "framework/gui/qt/QtPaintDC.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QtMath>

QtPaintDC::QtPaintDC(QPainter& painter, QPrinter* pPrinter)
    : m_painter(painter), m_pPrinter(pPrinter), m_font(painter.font()) {}

int QtPaintDC::GetPageWidth() const { return m_painter.device()->width(); }

int QtPaintDC::GetPageHeight() const { return m_painter.device()->height(); }

void QtPaintDC::SelectFont(const FontSpec& font) {
    m_font = QFont(QString::fromUtf8(font.pszFaceName), font.nPointSize);
    if (font.bFixedPitch) {
        m_font.setStyleHint(QFont::TypeWriter);
        m_font.setFixedPitch(true);
    }
    m_font.setBold(font.bBold != FALSE);
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
}

CDC::FontMetrics QtPaintDC::GetFontMetrics() const {
    const QFontMetricsF metrics(m_font, m_painter.device());
    return {metrics.ascent(), metrics.lineSpacing(), metrics.horizontalAdvance(u'M')};
}

int QtPaintDC::GetTextExtent(const CString& strText) const {
    const QFontMetricsF metrics(m_font, m_painter.device());
    // Fractions round up: an advance of 41.2 gives 42, so the extent is not narrower than the
    // advance.
    return qCeil(
        metrics.horizontalAdvance(QString::fromUtf8(strText.GetString(), strText.GetLength())));
}

void QtPaintDC::TextOut(double x, double y, const CString& strText) {
    // The point is the left end of the baseline, not the text's top.
    m_painter.drawText(QPointF(x, y), QString::fromUtf8(strText.GetString(), strText.GetLength()));
}

void QtPaintDC::NewPage() {
    if (m_pPrinter) m_pPrinter->newPage();
}

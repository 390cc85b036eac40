/*
 * Converts the dialog units of a template to pixels, using two base sizes measured once from a
 * font in the constructor. TemplateFont picks the font a template asks for, and the ToPixels
 * functions scale each coordinate through MulDiv, so an object serves one font only.
 */
#include "framework/gui/qt/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <cmath>
#include <cstring>

#include "framework/gui/DialogTemplate.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// n * numerator / denominator, rounded half away from zero, as the platform scales.
int MulDiv(int n, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(n) * numerator / denominator));
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = static_cast<int>(std::strlen(kAlphabet));
    m_cxChar = MulDiv(metrics.horizontalAdvance(QString::fromLatin1(kAlphabet)), 1, letters);
    m_cyChar = metrics.height();
}

QFont DialogUnits::TemplateFont(const DialogTemplate& rTemplate) {
    const char* face = rTemplate.pszFontFace;
    // This one case returns the application's font whole, size included; at another size the same
    // face keeps that family and changes only the points.
    if (std::strcmp(face, "MS Sans Serif") == 0 && rTemplate.nPointSize == 8) {
        return QApplication::font();
    }
    QFont font(QApplication::font());
    if (std::strcmp(face, "MS Serif") == 0) {
        font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
        font.setStyleHint(QFont::Serif);
    } else if (std::strcmp(face, "MS Sans Serif") != 0) {
        font.setFamily(QString::fromUtf8(face));
    }
    font.setPointSize(rTemplate.nPointSize);
    return font;
}

int DialogUnits::ToPixelsX(int x) const { return MulDiv(x, m_cxChar, 4); }

int DialogUnits::ToPixelsY(int y) const { return MulDiv(y, m_cyChar, 8); }

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    // Position and size are rounded separately, so edges can shift by a pixel: at a base width of
    // 7, x 2 and cx 2 give 4 + 4 = 8, while ToPixelsX(4) is 7.
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy)};
}

QSize DialogUnits::ToPixels(int cx, int cy) const { return {ToPixelsX(cx), ToPixelsY(cy)}; }

/*
 * Draws disabled item texts twice, the light copy first so that the real text lies on top, and
 * hands enabled or empty texts to the base style.
 */
#include "framework/gui/qt/ClassicTextStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

ClassicTextStyle* ClassicTextStyle::Instance() {
    static QPointer<ClassicTextStyle> s_pStyle;
    // qApp owns the style; the QPointer turns null when the application deletes it, so a later
    // call makes a new one.
    if (!s_pStyle) {
        s_pStyle = new ClassicTextStyle;
        s_pStyle->setParent(qApp);
    }
    return s_pStyle;
}

void ClassicTextStyle::drawItemText(QPainter* pPainter, const QRect& rect, int flags,
                                    const QPalette& palette, bool bEnabled, const QString& text,
                                    QPalette::ColorRole textRole) const {
    if (bEnabled || text.isEmpty()) {
        QProxyStyle::drawItemText(pPainter, rect, flags, palette, bEnabled, text, textRole);
        return;
    }
    // NoRole names no palette colour, so window text stands in.
    const QPalette::ColorRole role = textRole == QPalette::NoRole ? QPalette::WindowText : textRole;
    pPainter->save();
    pPainter->setPen(palette.color(QPalette::Disabled, QPalette::Light));
    pPainter->drawText(rect.translated(1, 1), flags, text);
    pPainter->setPen(palette.color(QPalette::Disabled, role));
    pPainter->drawText(rect, flags, text);
    pPainter->restore();
}

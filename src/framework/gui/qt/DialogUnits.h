#pragma once

#include <QFont>

class QRect;
class QSize;
struct DialogTemplate;

// Dialog units of a font: x pixels = x * cx / 4 and y pixels = y * cy / 8, where cx is the
// average width of the 52 letters A-Z, a-z in the font (rounded) and cy the font's height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    // The font a template names: "MS Sans Serif" 8 is the desktop's default sans-serif font
    // at its default size, "MS Serif" 12 a serif font at 12 points; other faces are taken as
    // named, at the template's size.
    static QFont TemplateFont(const DialogTemplate& rTemplate);

    int BaseWidth() const { return m_cxChar; }   // cx
    int BaseHeight() const { return m_cyChar; }  // cy

    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;
    QSize ToPixels(int cx, int cy) const;

private:
    int m_cxChar;
    int m_cyChar;
};

#include "framework/gui/DialogColors.h"

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <optional>

namespace {

struct DialogColors {
    QColor background;
    QColor text;
};

std::optional<DialogColors> g_colors;

QColor ToQColor(COLORREF rgb) { return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }

}  // namespace

void AfxSetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) {
    g_colors = DialogColors{ToQColor(clrCtlBk), ToQColor(clrCtlText)};
}

void ApplyDialogColors(QWidget* pWindow) {
    if (!g_colors) return;
    // Edit fields and lists keep their own (white) base; the dialog, its labels, boxes and
    // buttons take the dialog colours.
    QPalette palette = pWindow->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, g_colors->background);
    }
    // Disabled controls keep their greyed text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
            palette.setColor(group, role, g_colors->text);
        }
    }
    pWindow->setPalette(palette);
    pWindow->setAutoFillBackground(true);
}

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

const QColor kDisabledText(128, 128, 128);
const QColor kDisabledEmboss(255, 255, 255);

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
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
            palette.setColor(group, role, g_colors->text);
        }
    }
    // Disabled labels are grey with a white emboss (ClassicTextStyle), readable on the face.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Light, kDisabledEmboss);
    pWindow->setPalette(palette);
    pWindow->setAutoFillBackground(true);
}

#include "framework/gui/qt/QtDialogColors.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "framework/gui/DialogColors.h"

namespace {

const QColor kDisabledText(128, 128, 128);
const QColor kDisabledEmboss(255, 255, 255);

QColor ToQColor(COLORREF rgb) { return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }

}  // namespace

void ApplyDialogColors(QWidget* pWindow) {
    const DialogColorSet* pColors = GetDialogColors();
    if (!pColors) return;
    const QColor background = ToQColor(pColors->clrBackground);
    const QColor text = ToQColor(pColors->clrText);
    // Edit fields and lists keep their own (white) base; the dialog, its labels, boxes and
    // buttons take the dialog colours.
    QPalette palette = pWindow->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(role, background);
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
            palette.setColor(group, role, text);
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

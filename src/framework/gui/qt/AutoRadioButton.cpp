/*
 * Makes clicks only ever check the button and hands plain arrow keys to a callback.
 */
#include "framework/gui/qt/AutoRadioButton.h"

#include <QKeyEvent>

void AutoRadioButton::nextCheckState() { setChecked(true); }

void AutoRadioButton::keyPressEvent(QKeyEvent* pEvent) {
    const int key = pEvent->key();
    // Without a callback, or with a modifier held, Qt handles the key.
    if (!m_onArrow || pEvent->modifiers() != Qt::NoModifier ||
        (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)) {
        QRadioButton::keyPressEvent(pEvent);
        return;
    }
    m_onArrow(key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1);
}

#include "framework/gui/qt/MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

MenuBarKeys::MenuBarKeys(QMainWindow& mainWindow) : QObject(&mainWindow), m_mainWindow(mainWindow) {
    qApp->installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* /*pWatched*/, QEvent* pEvent) {
    // An event may pass here once for every widget it goes up through: each step below gives
    // the same result the second time.
    switch (pEvent->type()) {
        case QEvent::ShortcutOverride:  // a key that may be a shortcut (Alt+letter), first
            if (static_cast<QKeyEvent*>(pEvent)->key() != Qt::Key_Alt) m_bAltAlone = false;
            return false;
        case QEvent::KeyPress: {
            const auto* pKey = static_cast<QKeyEvent*>(pEvent);
            if (pKey->isAutoRepeat()) return false;
            // Alt's own press carries Alt among its modifiers on some window systems only.
            m_bAltAlone = pKey->key() == Qt::Key_Alt &&
                          (pKey->modifiers() & ~Qt::AltModifier) == Qt::NoModifier &&
                          IsForMainWindow();
            if (pKey->key() == Qt::Key_F10 && pKey->modifiers() == Qt::NoModifier &&
                IsForMainWindow()) {
                OpenMenuBar();
                return true;
            }
            return false;
        }
        case QEvent::KeyRelease: {
            const auto* pKey = static_cast<QKeyEvent*>(pEvent);
            if (pKey->key() == Qt::Key_Alt && m_bAltAlone && !pKey->isAutoRepeat()) {
                m_bAltAlone = false;
                if (IsForMainWindow()) OpenMenuBar();
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:
            m_bAltAlone = false;
            return false;
        default:
            return false;
    }
}

// Not while a dialog, a message box or a menu of its own is in front of it.
bool MenuBarKeys::IsForMainWindow() const {
    return QApplication::activeWindow() == &m_mainWindow && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget();
}

void MenuBarKeys::OpenMenuBar() {
    QMenuBar* pMenuBar = m_mainWindow.menuBar();
    for (QAction* pAction : pMenuBar->actions()) {
        if (pAction->isVisible() && pAction->isEnabled()) {
            pMenuBar->setActiveAction(pAction);
            return;
        }
    }
}

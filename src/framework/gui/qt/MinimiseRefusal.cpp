#include "framework/gui/qt/MinimiseRefusal.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// The owners first, so that the dialog comes back above them.
void Restore(QWidget& dialog) {
    std::vector<QWidget*> windows{&dialog};
    for (QWidget* pOwner = dialog.parentWidget(); pOwner; pOwner = pOwner->parentWidget()) {
        pOwner = pOwner->window();
        windows.insert(windows.begin(), pOwner);
    }
    for (QWidget* pWindow : windows) {
        if (pWindow->isMinimized()) {
            pWindow->setWindowState(pWindow->windowState() & ~Qt::WindowMinimized);
        }
    }
    dialog.raise();
    dialog.activateWindow();
}

class MinimiseRefusalFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        auto* pDialog = static_cast<QWidget*>(pObject);
        if (pEvent->type() == QEvent::WindowStateChange && pDialog->isMinimized()) {
            // After the window system has finished minimising: restoring inside its own
            // notification would be undone by the rest of it.
            QMetaObject::invokeMethod(
                this,
                [pGuarded = QPointer<QWidget>(pDialog)] {
                    if (pGuarded) Restore(*pGuarded);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void RefuseMinimise(QWidget& dialog) {
    dialog.installEventFilter(new MinimiseRefusalFilter(&dialog));
}

#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <functional>

// Acts on the next dialog of type Dialog that Qt shows (a dialog that is not built from one
// of the program's templates, such as the print dialog): the action runs from inside the
// dialog's own event loop, just after it has been shown. When the action leaves the dialog
// open, it is rejected, so that no test can hang.
template <class Dialog>
class ShownDialogHandler final : public QObject {
public:
    explicit ShownDialogHandler(std::function<void(Dialog&)> act) : m_act(std::move(act)) {
        qApp->installEventFilter(this);
    }
    ~ShownDialogHandler() override { qApp->removeEventFilter(this); }

    bool WasShown() const { return m_bShown; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        auto* pDialog = qobject_cast<Dialog*>(pObject);
        if (!pDialog || pEvent->type() != QEvent::Show || m_bShown) return false;
        m_bShown = true;
        QPointer<Dialog> pGuard(pDialog);
        QMetaObject::invokeMethod(
            this,
            [this, pGuard] {
                if (!pGuard) return;
                m_act(*pGuard);
                if (pGuard && pGuard->isVisible()) pGuard->reject();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(Dialog&)> m_act;
    bool m_bShown = false;
};

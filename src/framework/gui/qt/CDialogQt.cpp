// The Qt backend's part of CDialog: a QDialog built from the template, its own event loop
// for DoModal, and the placement and focus that the platform's dialog manager would give.
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <cassert>

#include "framework/gui/CDialog.h"
#include "framework/gui/ControlSet.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/qt/DialogControls.h"
#include "framework/gui/qt/DialogUnits.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/TransientOwner.h"

struct CDialog::ModalLoop {
    QEventLoop loop;
};

namespace {

Qt::WindowFlags WindowFlagsFor(UINT nStyle) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (nStyle & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (nStyle & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

void FocusAsTabWould(QWidget* pWidget) {
    pWidget->setFocus(Qt::TabFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) pEdit->selectAll();
}

QDialog* DialogOf(const CDialog& dialog) { return static_cast<QDialog*>(QtWidget(dialog)); }

// The top-level widget of wnd's window, or nullptr.
QWidget* WindowOf(const CWnd* pWnd) {
    QWidget* pWidget = pWnd ? QtWidget(*pWnd) : nullptr;
    return pWidget ? pWidget->window() : nullptr;
}

// At the template's position, relative to the owner's client area (or the screen's).
void PlaceAtTemplatePosition(QDialog& dialog, const DialogTemplate& rTemplate,
                             const QWidget* pOwner) {
    QPoint origin;
    if (pOwner) {
        origin = pOwner->mapToGlobal(QPoint(0, 0));
    } else if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        origin = pScreen->availableGeometry().topLeft();
    }
    const DialogUnits units(dialog.font());
    dialog.move(origin + QPoint(units.ToPixelsX(rTemplate.x), units.ToPixelsY(rTemplate.y)));
}

// The dialog's window: hands Escape and the close box to the dialog.
class DialogWindow final : public QDialog {
public:
    DialogWindow(CDialog& dialog, QWidget* pParent) : QDialog(pParent), m_dialog(dialog) {}

    // Escape (and Qt's other ways of rejecting) is the command IDCANCEL.
    void reject() override {
        GuardedCall([this] { m_dialog.SendCommand(IDCANCEL); });
    }

protected:
    void closeEvent(QCloseEvent* pEvent) override {
        // The dialog decides: it hides or destroys the window itself when it ends.
        pEvent->ignore();
        GuardedCall([this] { m_dialog.OnClose(); });
    }

private:
    CDialog& m_dialog;
};

}  // namespace

INT_PTR CDialog::DoModal() {
    assert(!IsWindow() && "the dialog runs already");
    SetOwner(m_pParentWnd ? m_pParentWnd : ActiveWindow());
    if (!BuildWindow(GetOwner())) return -1;
    QDialog* pDialog = DialogOf(*this);
    // Modal to the owner's window and the windows above it, not to the whole program.
    pDialog->setWindowModality(Qt::WindowModal);
    m_bEnded = FALSE;
    m_nModalResult = IDCANCEL;

    EnterModal();
    const BOOL bFrameworkFocus = OnInitDialog();
    if (!m_bEnded) {
        pDialog->show();
        // The first tab stop takes the focus, unless the dialog has set it itself.
        CWnd* pFirst = bFrameworkFocus && GetControls() ? GetControls()->FirstTabStop() : nullptr;
        if (pFirst && QtWidget(*pFirst)) FocusAsTabWould(QtWidget(*pFirst));
        QMetaObject::invokeMethod(
            pDialog, [this] { RunModalHook(); }, Qt::QueuedConnection);
        ModalLoop modalLoop;
        m_pModalLoop = &modalLoop;
        if (!m_bEnded) modalLoop.loop.exec(QEventLoop::DialogExec);
        m_pModalLoop = nullptr;
    }
    LeaveModal();
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(const DialogTemplate& rTemplate, CWnd* pParentWnd) {
    if (IsWindow()) return FALSE;
    m_pTemplate = &rTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    SetOwner(m_pParentWnd ? m_pParentWnd : GetMainWnd());
    // Without a Qt parent, so that no modal dialog ever blocks it.
    if (!BuildWindow(nullptr)) return FALSE;
    m_bEnded = FALSE;
    const BOOL bFrameworkFocus = OnInitDialog();
    if ((rTemplate.nStyle & WS_VISIBLE) && IsWindow()) {
        DialogOf(*this)->show();
        if (QWidget* pOwner = GetOwner() ? QtWidget(*GetOwner()) : nullptr) {
            KeepAboveOwner(*DialogOf(*this), *pOwner);
        }
        CWnd* pFirst = bFrameworkFocus && GetControls() ? GetControls()->FirstTabStop() : nullptr;
        if (pFirst && QtWidget(*pFirst)) FocusAsTabWould(QtWidget(*pFirst));
    }
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    if (QDialog* pDialog = DialogOf(*this)) pDialog->hide();
    if (m_pModalLoop) m_pModalLoop->loop.exit();
}

BOOL CDialog::DestroyWindow() {
    QDialog* pDialog = DialogOf(*this);
    if (!pDialog) return FALSE;
    DestroyControls();
    QtAttach(*this, nullptr);
    delete pDialog;
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl && QtWidget(*pWndCtrl)) FocusAsTabWould(QtWidget(*pWndCtrl));
}

BOOL CDialog::CreateDialogWindow(CWnd* pOwner) {
    if (!m_pTemplate) return FALSE;
    auto* pWindow = new DialogWindow(*this, WindowOf(pOwner));
    pWindow->setWindowFlags(WindowFlagsFor(m_pTemplate->nStyle));
    QtAttach(*this, pWindow);
    SetControls(DialogControls::Build(*m_pTemplate, *this));
    pWindow->setFixedSize(pWindow->size());
    SetWindowText(m_pTemplate->pszCaption);
    return TRUE;
}

// pOwner null: a window of its own, which no modal dialog blocks.
BOOL CDialog::BuildWindow(CWnd* pOwner) {
    if (!CreateDialogWindow(pOwner)) return FALSE;
    QDialog* pDialog = DialogOf(*this);
    // Qt's own ways of ending a dialog (a file dialog's buttons) end this dialog.
    QObject::connect(pDialog, &QDialog::finished, pDialog, [this](int nResult) {
        EndDialog(nResult == QDialog::Accepted ? IDOK : IDCANCEL);
    });
    if (m_pTemplate) PlaceAtTemplatePosition(*pDialog, *m_pTemplate, WindowOf(GetOwner()));
    return TRUE;
}

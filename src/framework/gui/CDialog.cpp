#include "framework/gui/CDialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <cassert>
#include <vector>

#include "framework/gui/DialogControls.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/TransientOwner.h"

namespace {

CWnd* g_pMainWnd = nullptr;
CDialog::ModalHook g_modalHook;
std::vector<CDialog*> g_modalDialogs;  // running modal dialogs, innermost last

CWnd* ActiveWindow() { return g_modalDialogs.empty() ? g_pMainWnd : g_modalDialogs.back(); }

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

}  // namespace

// The dialog's window: hands Escape and the close box to the dialog.
class CDialog::Window final : public QDialog {
public:
    Window(CDialog& dialog, QWidget* pParent) : QDialog(pParent), m_dialog(dialog) {}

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

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pTemplate(FindDialogTemplate(nIDTemplate)), m_pParentWnd(pParentWnd) {
    assert(m_pTemplate && "no dialog template has this number");
}

CDialog::CDialog(const DialogTemplate& rTemplate, CWnd* pParentWnd)
    : m_pTemplate(&rTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() { DestroyWindow(); }

INT_PTR CDialog::DoModal() {
    assert(!IsWindow() && "the dialog runs already");
    SetOwner(m_pParentWnd ? m_pParentWnd : ActiveWindow());
    QWidget* pOwnerWindow =
        GetOwner() && GetOwner()->GetWidget() ? GetOwner()->GetWidget()->window() : nullptr;
    if (!BuildWindow(pOwnerWindow)) return -1;
    QDialog* pDialog = Dialog();
    // Modal to the owner's window and the windows above it, not to the whole program.
    pDialog->setWindowModality(Qt::WindowModal);
    m_bEnded = FALSE;
    m_nModalResult = IDCANCEL;

    g_modalDialogs.push_back(this);
    const BOOL bFrameworkFocus = OnInitDialog();
    if (!m_bEnded) {
        pDialog->show();
        SetInitialFocus(bFrameworkFocus);
        QMetaObject::invokeMethod(
            pDialog,
            [this] {
                if (!g_modalHook) return;
                ModalHook hook = g_modalHook;
                GuardedCall([&] { hook(*this); });
            },
            Qt::QueuedConnection);
        QEventLoop loop;
        m_pModalLoop = &loop;
        if (!m_bEnded) loop.exec(QEventLoop::DialogExec);
        m_pModalLoop = nullptr;
    }
    g_modalDialogs.erase(std::find(g_modalDialogs.begin(), g_modalDialogs.end(), this));
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    const DialogTemplate* pTemplate = FindDialogTemplate(nIDTemplate);
    return pTemplate ? Create(*pTemplate, pParentWnd) : FALSE;
}

BOOL CDialog::Create(const DialogTemplate& rTemplate, CWnd* pParentWnd) {
    if (IsWindow()) return FALSE;
    m_pTemplate = &rTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    SetOwner(m_pParentWnd ? m_pParentWnd : g_pMainWnd);
    // Without a Qt parent, so that no modal dialog ever blocks it.
    if (!BuildWindow(nullptr)) return FALSE;
    m_bEnded = FALSE;
    const BOOL bFrameworkFocus = OnInitDialog();
    if ((rTemplate.nStyle & WS_VISIBLE) && IsWindow()) {
        Dialog()->show();
        if (GetOwner() && GetOwner()->GetWidget()) {
            KeepAboveOwner(*Dialog(), *GetOwner()->GetWidget());
        }
        SetInitialFocus(bFrameworkFocus);
    }
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    if (QDialog* pDialog = Dialog()) pDialog->hide();
    if (m_pModalLoop) m_pModalLoop->exit();
}

BOOL CDialog::DestroyWindow() {
    QDialog* pDialog = Dialog();
    if (!pDialog) return FALSE;
    DestroyControls();
    Attach(nullptr);
    delete pDialog;
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl && pWndCtrl->GetWidget()) FocusAsTabWould(pWndCtrl->GetWidget());
}

UINT CDialog::GetTemplateID() const { return m_pTemplate ? m_pTemplate->nID : 0; }

void CDialog::OnClose() { SendCommand(IDCANCEL); }

void CDialog::SetMainWnd(CWnd* pMainWnd) { g_pMainWnd = pMainWnd; }

CWnd* CDialog::GetMainWnd() { return g_pMainWnd; }

CDialog::ModalHook CDialog::TEST_SetModalHook(ModalHook hook) {
    std::swap(hook, g_modalHook);
    return hook;
}

BOOL CDialog::OnInitDialog() { return UpdateData(FALSE); }

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

const MessageMap* CDialog::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(IDOK, &CDialog::OnOK),
        ON_COMMAND(IDCANCEL, &CDialog::OnCancel),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

QDialog* CDialog::CreateDialogWindow(QWidget* pQtParent) {
    if (!m_pTemplate) return nullptr;
    auto* pWindow = new Window(*this, pQtParent);
    pWindow->setWindowFlags(WindowFlagsFor(m_pTemplate->nStyle));
    Attach(pWindow);
    SetControls(DialogControls::Build(*m_pTemplate, *this));
    pWindow->setFixedSize(pWindow->size());
    SetWindowText(m_pTemplate->pszCaption);
    return pWindow;
}

QDialog* CDialog::Dialog() const { return static_cast<QDialog*>(GetWidget()); }

bool CDialog::BuildWindow(QWidget* pQtParent) {
    QDialog* pDialog = CreateDialogWindow(pQtParent);
    if (!pDialog) return false;
    Attach(pDialog);
    // Qt's own ways of ending a dialog (a file dialog's buttons) end this dialog.
    QObject::connect(pDialog, &QDialog::finished, pDialog, [this](int nResult) {
        EndDialog(nResult == QDialog::Accepted ? IDOK : IDCANCEL);
    });
    PlaceAtTemplatePosition();
    return true;
}

void CDialog::PlaceAtTemplatePosition() {
    if (!m_pTemplate) return;
    QPoint origin;
    const QWidget* pOwner =
        GetOwner() && GetOwner()->GetWidget() ? GetOwner()->GetWidget()->window() : nullptr;
    if (pOwner) {
        origin = pOwner->mapToGlobal(QPoint(0, 0));
    } else if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        origin = pScreen->availableGeometry().topLeft();
    }
    const DialogUnits units(Dialog()->font());
    Dialog()->move(origin +
                   QPoint(units.ToPixelsX(m_pTemplate->x), units.ToPixelsY(m_pTemplate->y)));
}

void CDialog::SetInitialFocus(BOOL bFrameworkFocus) {
    if (!bFrameworkFocus || !GetControls()) return;
    if (QWidget* pFirst = GetControls()->FirstTabStop()) FocusAsTabWould(pFirst);
}

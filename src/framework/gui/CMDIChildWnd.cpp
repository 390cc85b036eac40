#include "framework/gui/CMDIChildWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CView.h"
#include "framework/gui/QtText.h"

// The sub-window passes its close box to the frame object and otherwise stays open: the
// frame decides, and destroys the sub-window itself when it may go.
class CMDIChildWnd::SubWindow final : public QMdiSubWindow {
public:
    explicit SubWindow(CMDIChildWnd& frame) : m_frame(frame) {}

protected:
    void closeEvent(QCloseEvent* pEvent) override {
        pEvent->ignore();
        m_frame.OnClose();  // may destroy m_frame; nothing here touches it afterwards
    }

private:
    CMDIChildWnd& m_frame;
};

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() {
    QMdiSubWindow* pSubWindow = GetSubWindow();
    m_pView.reset();
    if (!pSubWindow) return;
    // The sub-window may be running its own close event: it goes once that has returned.
    pSubWindow->hide();
    if (QMdiArea* pArea = pSubWindow->mdiArea()) pArea->removeSubWindow(pSubWindow);
    pSubWindow->deleteLater();
}

BOOL CMDIChildWnd::Create(CMDIFrameWnd& mainFrame, std::unique_ptr<CView> pView) {
    m_pMainFrame = &mainFrame;
    m_pView = std::move(pView);
    SetOwner(&mainFrame);
    auto* pSubWindow = new SubWindow(*this);
    Attach(pSubWindow);
    if (!m_pView->Create(pSubWindow)) return FALSE;
    pSubWindow->setWidget(m_pView->GetFrameContent());
    pSubWindow->setWindowIcon(mainFrame.GetDocumentIcon());
    // The main frame's MDI keys close and switch document frames; the system menu's own keys
    // (Ctrl+W and Ctrl+F4 on its Close item, in every frame) would make them ambiguous.
    for (QAction* pAction : pSubWindow->systemMenu()->actions()) pAction->setShortcuts({});
    // Maximised or not, the main frame's title shows it.
    QObject::connect(pSubWindow, &QMdiSubWindow::windowStateChanged, pSubWindow,
                     [&mainFrame] { mainFrame.OnUpdateFrameTitle(); });
    mainFrame.GetMDIClient()->addSubWindow(pSubWindow);
    return TRUE;
}

void CMDIChildWnd::InitialUpdateFrame() {
    m_pView->OnInitialUpdate();
    if (QMdiSubWindow* pSubWindow = GetSubWindow()) {
        pSubWindow->show();
        MDIActivate();
    }
}

CDocument* CMDIChildWnd::GetActiveDocument() const {
    return m_pView ? m_pView->GetDocument() : nullptr;
}

QMdiSubWindow* CMDIChildWnd::GetSubWindow() const {
    return static_cast<QMdiSubWindow*>(GetWidget());
}

void CMDIChildWnd::SetTitle(const CString& strTitle) {
    m_strTitle = strTitle;
    if (QWidget* pWidget = GetWidget()) pWidget->setWindowTitle(ToQString(strTitle));
    if (m_pMainFrame) m_pMainFrame->OnUpdateFrameTitle();
}

void CMDIChildWnd::MDIActivate() {
    QMdiSubWindow* pSubWindow = GetSubWindow();
    if (pSubWindow && pSubWindow->mdiArea()) pSubWindow->mdiArea()->setActiveSubWindow(pSubWindow);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, UINT nCode) {
    if (m_pView && m_pView->OnCmdMsg(nID, nCode)) return TRUE;
    if (nCode == BN_CLICKED && m_pMainFrame && m_pMainFrame->OnDocumentCommand(*this, nID)) {
        return TRUE;
    }
    return CWnd::OnCmdMsg(nID, nCode);
}

void CMDIChildWnd::OnClose() {
    if (m_pMainFrame) m_pMainFrame->OnCloseChild(*this);
}

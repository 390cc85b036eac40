// The Qt backend's part of CMDIChildWnd: a sub-window of the main frame's QMdiArea.
#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CView.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "framework/gui/qt/QtText.h"

// The sub-window passes its close box to the frame object and otherwise stays open: the
// frame decides, and destroys the sub-window itself when it may go.
namespace {

class SubWindow final : public QMdiSubWindow {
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

}  // namespace

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() {
    QMdiSubWindow* pSubWindow = QtSubWindow(*this);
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
    QtAttach(*this, pSubWindow);
    if (!m_pView->Create(*this)) return FALSE;
    pSubWindow->setWindowIcon(mainFrame.GetFrameNative().documentIcon);
    // The main frame's MDI keys close and switch document frames; the system menu's own keys
    // (Ctrl+W and Ctrl+F4 on its Close item, in every frame) would make them ambiguous.
    for (QAction* pAction : pSubWindow->systemMenu()->actions()) pAction->setShortcuts({});
    // Maximised or not, the main frame's title shows it.
    QObject::connect(pSubWindow, &QMdiSubWindow::windowStateChanged, pSubWindow,
                     [&mainFrame] { mainFrame.OnUpdateFrameTitle(); });
    QtMdiArea(mainFrame)->addSubWindow(pSubWindow);
    return TRUE;
}

void CMDIChildWnd::InitialUpdateFrame() {
    m_pView->OnInitialUpdate();
    if (QMdiSubWindow* pSubWindow = QtSubWindow(*this)) {
        pSubWindow->show();
        MDIActivate();
    }
}

void CMDIChildWnd::SetTitle(const CString& strTitle) {
    m_strTitle = strTitle;
    if (QWidget* pWidget = QtWidget(*this)) pWidget->setWindowTitle(ToQString(strTitle));
    if (m_pMainFrame) m_pMainFrame->OnUpdateFrameTitle();
}

void CMDIChildWnd::MDIActivate() {
    QMdiSubWindow* pSubWindow = QtSubWindow(*this);
    if (pSubWindow && pSubWindow->mdiArea()) pSubWindow->mdiArea()->setActiveSubWindow(pSubWindow);
}

QMdiSubWindow* QtSubWindow(const CMDIChildWnd& child) {
    return static_cast<QMdiSubWindow*>(QtWidget(child));
}

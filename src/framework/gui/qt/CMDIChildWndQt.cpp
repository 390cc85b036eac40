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

// The classic document window's system menu: Restore, Move, Size, Minimize, Maximize, Close
// Ctrl+F4 and Next Ctrl+F6, without Qt's "Stay on Top". The keys are the main frame's MDI
// keys, only shown here: the system menu's own (Ctrl+W and Ctrl+F4 on Close, in every frame)
// would make them ambiguous.
void ClassicSystemMenu(QMdiSubWindow& subWindow, CMDIFrameWnd& mainFrame) {
    QMenu* pMenu = subWindow.systemMenu();
    for (QAction* pAction : pMenu->actions()) {
        pAction->setShortcuts({});
        if (pAction->isCheckable()) pMenu->removeAction(pAction);  // Stay on Top
    }
    QAction* pClose = pMenu->actions().constLast();
    pClose->setText(pClose->text() + QStringLiteral("\tCtrl+F4"));
    pMenu->addSeparator();
    QAction* pNext = pMenu->addAction(QStringLiteral("Nex&t\tCtrl+F6"));
    QObject::connect(pNext, &QAction::triggered, &subWindow,
                     [&mainFrame] { QtMdiArea(mainFrame)->activateNextSubWindow(); });
}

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
    ClassicSystemMenu(*pSubWindow, mainFrame);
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

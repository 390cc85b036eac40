// The Qt backend's part of CMDIFrameWnd: a QMainWindow with a QMdiArea, the commands as
// actions (FrameMenus), the MDI keys, the window placement and the frame title.
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "framework/core/CDocument.h"
#include "framework/core/CRecentFileList.h"
#include "framework/core/WindowPlacement.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CView.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/WindowPlacementRecord.h"
#include "framework/gui/qt/FrameMenus.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "framework/gui/qt/QtText.h"
#include "framework/gui/qt/ResourceImages.h"

namespace {

// How long UpdateWindow waits at most for the window system to show the main window.
constexpr int kExposeWaitMs = 5000;

// A key of the MDI area and the frame's handler for it.
struct MDIKey {
    const char* pszKey;
    void (CMDIFrameWnd::*pHandler)();
};

QRect ToQRect(const CRect& rc) { return QRect(rc.left, rc.top, rc.Width(), rc.Height()); }

CRect ToCRect(const QRect& rc) {
    return CRect{rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()};
}

// The main window passes its close box to the frame object, which decides. The frame alone
// sets the title: the MDI area's own changes to it (while a sub-window is maximised) are
// replaced at once.
class FrameMainWindow final : public QMainWindow {
public:
    explicit FrameMainWindow(CMDIFrameWnd& frame) : m_frame(frame) {}

protected:
    void closeEvent(QCloseEvent* pEvent) override {
        pEvent->ignore();
        m_frame.OnClose();
    }

    void changeEvent(QEvent* pEvent) override {
        QMainWindow::changeEvent(pEvent);
        if (pEvent->type() == QEvent::WindowTitleChange) m_frame.OnUpdateFrameTitle();
    }

private:
    CMDIFrameWnd& m_frame;
};

void ShowMenuBar(QMainWindow& window, const std::vector<QMenu*>& menus) {
    QMenuBar* pMenuBar = window.menuBar();
    const QList<QAction*> shown = pMenuBar->actions();
    if (shown.size() == static_cast<qsizetype>(menus.size()) &&
        std::equal(menus.begin(), menus.end(), shown.begin(),
                   [](QMenu* pMenu, QAction* pAction) { return pMenu->menuAction() == pAction; })) {
        return;
    }
    for (QAction* pAction : shown) pMenuBar->removeAction(pAction);
    for (QMenu* pMenu : menus) pMenuBar->addMenu(pMenu);
}

}  // namespace

CMDIFrameWnd::FrameNative::FrameNative() = default;

CMDIFrameWnd::FrameNative::~FrameNative() { delete pMainWindow; }

QAction* QtCommandAction(const CMDIFrameWnd& frame, UINT nID) {
    return frame.GetFrameNative().pMenus->GetCommandAction(nID);
}

void QtAddControlBar(const CMDIFrameWnd& frame, UINT nID, QWidget* pBar) {
    frame.GetFrameNative().controlBars[nID] = pBar;
}

CMDIFrameWnd::CMDIFrameWnd() : m_pFrameNative(std::make_unique<FrameNative>()) {}

CMDIFrameWnd::~CMDIFrameWnd() { m_children.clear(); }

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, CWinApp& app) {
    m_pApp = &app;
    m_pFrameNative->pMainWindow = new FrameMainWindow(*this);
    m_pFrameNative->pMenus = std::make_unique<FrameMenus>(*this, m_pFrameNative->pMainWindow);
    QtAttach(*this, m_pFrameNative->pMainWindow);
    m_strTitle.LoadString(nIDResource);
    m_pFrameNative->pMainWindow->setWindowTitle(ToQString(m_strTitle));
    m_pFrameNative->pMainWindow->setWindowIcon(ResourceIcon(nIDResource));
    m_pFrameNative->pMainWindow->setContextMenuPolicy(
        Qt::PreventContextMenu);  // bars stay where they are
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        m_pFrameNative->pMainWindow->resize(pScreen->availableGeometry().size() * 3 / 4);
    }
    if (const MenuResource* pMenu = FindMenuResource(nIDResource)) {
        m_pFrameNative->frameMenus = m_pFrameNative->pMenus->BuildMenuBar(*pMenu);
        ShowMenuBar(*m_pFrameNative->pMainWindow, m_pFrameNative->frameMenus);
    }
    m_pFrameNative->pMenus->AddKeys(FindAcceleratorTable(nIDResource));
    if (OnCreate() == -1) return FALSE;
    OnIdleUpdateCmdUI();
    return TRUE;
}

int CMDIFrameWnd::OnCreate() {
    m_pFrameNative->pMdiArea = new QMdiArea(m_pFrameNative->pMainWindow);
    m_pFrameNative->pMainWindow->setCentralWidget(m_pFrameNative->pMdiArea);
    QObject::connect(m_pFrameNative->pMdiArea, &QMdiArea::subWindowActivated,
                     m_pFrameNative->pMainWindow, [this] { OnMDIActivate(); });
    // The keys of the MDI area itself, as the classic MDI client has them, whichever control of
    // a document frame has the focus.
    static const MDIKey kKeys[] = {
        {"Ctrl+F4", &CMDIFrameWnd::OnCloseActiveChild},
        {"Ctrl+F6", &CMDIFrameWnd::OnNextChild},
        {"Ctrl+Tab", &CMDIFrameWnd::OnNextChild},
        {"Ctrl+Shift+F6", &CMDIFrameWnd::OnPreviousChild},
        {"Ctrl+Shift+Tab", &CMDIFrameWnd::OnPreviousChild},
    };
    for (const MDIKey& key : kKeys) {
        auto* pAction = new QAction(m_pFrameNative->pMainWindow);
        pAction->setShortcut(QKeySequence(QString::fromLatin1(key.pszKey)));
        QObject::connect(pAction, &QAction::triggered, m_pFrameNative->pMainWindow,
                         [this, key] { GuardedCall([this, key] { (this->*key.pHandler)(); }); });
        m_pFrameNative->pMainWindow->addAction(pAction);
    }
    return 0;
}

// The close box of the active document frame.
void CMDIFrameWnd::OnCloseActiveChild() {
    if (CMDIChildWnd* pActive = MDIGetActive()) OnCloseChild(*pActive);
}

// The next and previous document frames in the order of the Window menu, round the end.
void CMDIFrameWnd::OnNextChild() { m_pFrameNative->pMdiArea->activateNextSubWindow(); }

void CMDIFrameWnd::OnPreviousChild() { m_pFrameNative->pMdiArea->activatePreviousSubWindow(); }

void CMDIFrameWnd::SetDocumentMenu(UINT nIDResource) {
    m_pFrameNative->documentIcon = ResourceIcon(nIDResource);
    if (const MenuResource* pMenu = FindMenuResource(nIDResource)) {
        m_pFrameNative->documentMenus = m_pFrameNative->pMenus->BuildMenuBar(*pMenu);
    }
}

void CMDIFrameWnd::DestroyChild(CMDIChildWnd& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const auto& pChild) { return pChild.get() == &child; });
    if (it == m_children.end()) return;
    // As the classic MDI client does, the frame active before the closed active one takes its
    // place, maximised when that was (Qt would pick one of its own, restored).
    QMdiSubWindow* pClosed = QtSubWindow(child);
    const bool bWasActive = pClosed && pClosed == m_pFrameNative->pMdiArea->currentSubWindow();
    const bool bWasMaximized = bWasActive && pClosed->isMaximized();
    QList<QMdiSubWindow*> history =
        m_pFrameNative->pMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    history.removeAll(pClosed);
    std::unique_ptr<CMDIChildWnd> pGone = std::move(*it);
    m_children.erase(it);
    pGone.reset();
    if (bWasActive && !history.isEmpty()) {
        m_pFrameNative->pMdiArea->setActiveSubWindow(history.last());
        if (bWasMaximized) history.last()->showMaximized();
    }
    OnMDIActivate();
}

// The current sub-window stays current while another top-level window (a dialog, the help
// window) has the focus, as the active document frame does.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    const QMdiSubWindow* pCurrent =
        m_pFrameNative->pMdiArea ? m_pFrameNative->pMdiArea->currentSubWindow() : nullptr;
    for (const auto& pChild : m_children) {
        if (QtSubWindow(*pChild) == pCurrent && pCurrent) return pChild.get();
    }
    return nullptr;
}

void CMDIFrameWnd::MDIMaximize(CMDIChildWnd& child) {
    if (QMdiSubWindow* pSubWindow = QtSubWindow(child)) pSubWindow->showMaximized();
    OnUpdateFrameTitle();
}

void CMDIFrameWnd::OnMDIActivate() {
    const FrameNative& native = *m_pFrameNative;
    ShowMenuBar(*native.pMainWindow, MDIGetActive() && !native.documentMenus.empty()
                                         ? native.documentMenus
                                         : native.frameMenus);
    OnUpdateFrameTitle();
    OnIdleUpdateCmdUI();
}

// As the classic MDI frame shows it: a maximised document frame's title in brackets, else the
// active document's title.
void CMDIFrameWnd::OnUpdateFrameTitle() {
    if (!m_pFrameNative->pMainWindow) return;
    QString strTitle = ToQString(m_strTitle);
    if (const CMDIChildWnd* pActive = MDIGetActive()) {
        if (QtSubWindow(*pActive)->isMaximized()) {
            strTitle += QStringLiteral(" - [%1]").arg(ToQString(pActive->GetTitle()));
        } else if (const CDocument* pDocument = pActive->GetActiveDocument()) {
            strTitle += QStringLiteral(" - ") + ToQString(pDocument->GetTitle());
        }
    }
    if (m_pFrameNative->pMainWindow->windowTitle() != strTitle)
        m_pFrameNative->pMainWindow->setWindowTitle(strTitle);
}

BOOL CMDIFrameWnd::GetWindowPlacement(WINDOWPLACEMENT* pPlacement) const {
    if (!m_pFrameNative->pMainWindow || pPlacement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    pPlacement->flags = 0;
    pPlacement->showCmd = m_pFrameNative->pMainWindow->isMinimized()   ? SW_SHOWMINIMIZED
                          : m_pFrameNative->pMainWindow->isMaximized() ? SW_SHOWMAXIMIZED
                                                                       : SW_SHOWNORMAL;
    pPlacement->rcNormalPosition = ToCRect(m_pFrameNative->pMainWindow->normalGeometry());
    return TRUE;
}

BOOL CMDIFrameWnd::SetWindowPlacement(const WINDOWPLACEMENT* pPlacement) {
    if (!m_pFrameNative->pMainWindow || pPlacement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    const QRect current = m_pFrameNative->pMainWindow->normalGeometry();
    CRect rcNormal = pPlacement->rcNormalPosition;
    if (rcNormal == ToCRect(current)) return TRUE;  // leaves the system's own placement alone
    std::vector<CRect> screens;
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        screens.push_back(ToCRect(pScreen->availableGeometry()));
    }
    rcNormal = PlaceOnScreens(rcNormal, screens);
    if (rcNormal.IsRectEmpty()) return TRUE;
    if (m_pFrameNative->pMainWindow->isMaximized() || m_pFrameNative->pMainWindow->isMinimized()) {
        m_pFrameNative->pMainWindow->showNormal();
    }
    m_pFrameNative->pMainWindow->setGeometry(ToQRect(rcNormal));
    return TRUE;
}

// The platform shows a window at once; here the window system does it in its own time, and a
// window manager first decides where the window goes. Waiting until the window is exposed
// lets what comes next (a dialog centred over it) see where it really stands. A window system
// that never says so is given up on after a while.
void CMDIFrameWnd::UpdateWindow() {
    if (!m_pFrameNative->pMainWindow || !m_pFrameNative->pMainWindow->isVisible()) return;
    m_pFrameNative->pMainWindow->update();
    const QWindow* pWindow = m_pFrameNative->pMainWindow->windowHandle();
    if (!pWindow) return;
    const QDeadlineTimer deadline(kExposeWaitMs);
    QTimer wakeUp;  // ends the last wait below at the deadline
    wakeUp.start(kExposeWaitMs);
    while (!pWindow->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        QEventLoop::ExcludeUserInputEvents);
    }
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
    if (!m_pFrameNative->pMenus) return;
    for (const auto& [nID, pAction] : m_pFrameNative->pMenus->Actions()) {
        pAction->setEnabled(IsCommandEnabled(nID));
        const auto& bars = m_pFrameNative->controlBars;
        if (const auto itBar = bars.find(nID); itBar != bars.end()) {
            pAction->setCheckable(true);
            pAction->setChecked(itBar->second->isVisibleTo(m_pFrameNative->pMainWindow));
        }
    }
}

void CMDIFrameWnd::OnClose() {
    if (m_pApp) {
        if (!m_pApp->SaveAllModified()) return;
        m_pApp->GetDocManager().CloseAllDocuments();
    }
    if (m_pFrameNative->pMainWindow) m_pFrameNative->pMainWindow->hide();
    QCoreApplication::quit();
}

void CMDIFrameWnd::OnBarCheck(UINT nID) {
    const auto it = m_pFrameNative->controlBars.find(nID);
    if (it == m_pFrameNative->controlBars.end()) return;
    it->second->setVisible(!it->second->isVisibleTo(m_pFrameNative->pMainWindow));
    OnIdleUpdateCmdUI();
}

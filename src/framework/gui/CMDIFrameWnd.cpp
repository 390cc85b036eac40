#include "framework/gui/CMDIFrameWnd.h"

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
#include <iterator>

#include "framework/core/CDocument.h"
#include "framework/core/CRecentFileList.h"
#include "framework/core/WindowPlacement.h"
#include "framework/gui/CCmdUI.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CView.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/FrameMenus.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/QtText.h"
#include "framework/gui/ResourceImages.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/WindowPlacementRecord.h"

namespace {

// Commands that act on the active document frame: without one they are disabled.
constexpr UINT kDocumentCommands[] = {
    ID_FILE_CLOSE, ID_FILE_SAVE,      ID_FILE_SAVE_AS,   ID_FILE_PRINT,
    ID_WINDOW_NEW, ID_WINDOW_ARRANGE, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ,
};

// Commands that have keys but no handler anywhere: always disabled, so their keys reach the
// focused control (an edit box copies, cuts, pastes and undoes on its own).
constexpr UINT kUnhandledCommands[] = {
    ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_PREV_PANE,
};

template <size_t N>
bool Contains(const UINT (&ids)[N], UINT nID) {
    return std::find(std::begin(ids), std::end(ids), nID) != std::end(ids);
}

// How long UpdateWindow waits at most for the window system to show the main window.
constexpr int kExposeWaitMs = 5000;

// The keys of the MDI area itself, as the classic MDI client has them, whichever control of a
// document frame has the focus.
struct MDIKey {
    const char* pszKey;
    void (CMDIFrameWnd::*pHandler)();
};

QRect ToQRect(const CRect& rc) { return QRect(rc.left, rc.top, rc.Width(), rc.Height()); }

CRect ToCRect(const QRect& rc) {
    return CRect{rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height()};
}

}  // namespace

// The main window passes its close box to the frame object, which decides. The frame alone
// sets the title: the MDI area's own changes to it (while a sub-window is maximised) are
// replaced at once.
class CMDIFrameWnd::MainWindow final : public QMainWindow {
public:
    explicit MainWindow(CMDIFrameWnd& frame) : m_frame(frame) {}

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

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() {
    m_children.clear();
    delete m_pMainWindow;
}

QMainWindow* CMDIFrameWnd::GetMainWindow() const { return m_pMainWindow; }

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, CWinApp& app) {
    m_pApp = &app;
    m_pMainWindow = new MainWindow(*this);
    m_pMenus = std::make_unique<FrameMenus>(*this, m_pMainWindow);
    Attach(m_pMainWindow);
    m_strTitle.LoadString(nIDResource);
    m_pMainWindow->setWindowTitle(ToQString(m_strTitle));
    m_pMainWindow->setWindowIcon(ResourceIcon(nIDResource));
    m_pMainWindow->setContextMenuPolicy(Qt::PreventContextMenu);  // bars stay where they are
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        m_pMainWindow->resize(pScreen->availableGeometry().size() * 3 / 4);
    }
    if (const MenuResource* pMenu = FindMenuResource(nIDResource)) {
        m_frameMenus = m_pMenus->BuildMenuBar(*pMenu);
        ShowMenuBar(m_frameMenus);
    }
    m_pMenus->AddKeys(FindAcceleratorTable(nIDResource));
    if (OnCreate() == -1) return FALSE;
    OnIdleUpdateCmdUI();
    return TRUE;
}

int CMDIFrameWnd::OnCreate() {
    m_pMdiArea = new QMdiArea(m_pMainWindow);
    m_pMainWindow->setCentralWidget(m_pMdiArea);
    QObject::connect(m_pMdiArea, &QMdiArea::subWindowActivated, m_pMainWindow,
                     [this] { OnMDIActivate(); });
    AddMDIKeys();
    return 0;
}

void CMDIFrameWnd::AddMDIKeys() {
    static const MDIKey kKeys[] = {
        {"Ctrl+F4", &CMDIFrameWnd::OnCloseActiveChild},
        {"Ctrl+F6", &CMDIFrameWnd::OnNextChild},
        {"Ctrl+Tab", &CMDIFrameWnd::OnNextChild},
        {"Ctrl+Shift+F6", &CMDIFrameWnd::OnPreviousChild},
        {"Ctrl+Shift+Tab", &CMDIFrameWnd::OnPreviousChild},
    };
    for (const MDIKey& key : kKeys) {
        auto* pAction = new QAction(m_pMainWindow);
        pAction->setShortcut(QKeySequence(QString::fromLatin1(key.pszKey)));
        QObject::connect(pAction, &QAction::triggered, m_pMainWindow,
                         [this, key] { GuardedCall([this, key] { (this->*key.pHandler)(); }); });
        m_pMainWindow->addAction(pAction);
    }
}

// The close box of the active document frame.
void CMDIFrameWnd::OnCloseActiveChild() {
    if (CMDIChildWnd* pActive = MDIGetActive()) OnCloseChild(*pActive);
}

// The next and previous document frames in the order of the Window menu, round the end.
void CMDIFrameWnd::OnNextChild() { m_pMdiArea->activateNextSubWindow(); }

void CMDIFrameWnd::OnPreviousChild() { m_pMdiArea->activatePreviousSubWindow(); }

void CMDIFrameWnd::SetDocumentMenu(UINT nIDResource) {
    m_documentIcon = ResourceIcon(nIDResource);
    if (const MenuResource* pMenu = FindMenuResource(nIDResource)) {
        m_documentMenus = m_pMenus->BuildMenuBar(*pMenu);
    }
}

void CMDIFrameWnd::ShowMenuBar(const std::vector<QMenu*>& menus) {
    QMenuBar* pMenuBar = m_pMainWindow->menuBar();
    const QList<QAction*> shown = pMenuBar->actions();
    if (shown.size() == static_cast<qsizetype>(menus.size()) &&
        std::equal(menus.begin(), menus.end(), shown.begin(),
                   [](QMenu* pMenu, QAction* pAction) { return pMenu->menuAction() == pAction; })) {
        return;
    }
    for (QAction* pAction : shown) pMenuBar->removeAction(pAction);
    for (QMenu* pMenu : menus) pMenuBar->addMenu(pMenu);
}

QAction* CMDIFrameWnd::GetCommandAction(UINT nID) { return m_pMenus->GetCommandAction(nID); }

void CMDIFrameWnd::AddControlBar(UINT nID, QWidget* pBar) { m_controlBars[nID] = pBar; }

void CMDIFrameWnd::AddChild(std::unique_ptr<CMDIChildWnd> pChild) {
    m_children.push_back(std::move(pChild));
}

void CMDIFrameWnd::DestroyChild(CMDIChildWnd& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const auto& pChild) { return pChild.get() == &child; });
    if (it == m_children.end()) return;
    // As the classic MDI client does, the frame active before the closed active one takes its
    // place, maximised when that was (Qt would pick one of its own, restored).
    QMdiSubWindow* pClosed = child.GetSubWindow();
    const bool bWasActive = pClosed && pClosed == m_pMdiArea->currentSubWindow();
    const bool bWasMaximized = bWasActive && pClosed->isMaximized();
    QList<QMdiSubWindow*> history = m_pMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    history.removeAll(pClosed);
    std::unique_ptr<CMDIChildWnd> pGone = std::move(*it);
    m_children.erase(it);
    pGone.reset();
    if (bWasActive && !history.isEmpty()) {
        m_pMdiArea->setActiveSubWindow(history.last());
        if (bWasMaximized) history.last()->showMaximized();
    }
    OnMDIActivate();
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildren() const {
    std::vector<CMDIChildWnd*> children;
    for (const auto& pChild : m_children) children.push_back(pChild.get());
    return children;
}

// The current sub-window stays current while another top-level window (a dialog, the help
// window) has the focus, as the active document frame does.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    const QMdiSubWindow* pCurrent = m_pMdiArea ? m_pMdiArea->currentSubWindow() : nullptr;
    for (const auto& pChild : m_children) {
        if (pChild->GetSubWindow() == pCurrent && pCurrent) return pChild.get();
    }
    return nullptr;
}

void CMDIFrameWnd::MDIMaximize(CMDIChildWnd& child) {
    if (QMdiSubWindow* pSubWindow = child.GetSubWindow()) pSubWindow->showMaximized();
    OnUpdateFrameTitle();
}

void CMDIFrameWnd::OnCloseChild(CMDIChildWnd& child) {
    if (m_pApp) m_pApp->GetDocManager().OnCloseFrame(child);
}

BOOL CMDIFrameWnd::OnDocumentCommand(CMDIChildWnd& child, UINT nID) {
    CDocument* pDocument = child.GetActiveDocument();
    return m_pApp && pDocument && m_pApp->GetDocManager().OnDocumentCommand(*pDocument, nID);
}

void CMDIFrameWnd::OnMDIActivate() {
    ShowMenuBar(MDIGetActive() && !m_documentMenus.empty() ? m_documentMenus : m_frameMenus);
    OnUpdateFrameTitle();
    OnIdleUpdateCmdUI();
}

// As the classic MDI frame shows it: a maximised document frame's title in brackets, else the
// active document's title.
void CMDIFrameWnd::OnUpdateFrameTitle() {
    if (!m_pMainWindow) return;
    QString strTitle = ToQString(m_strTitle);
    if (const CMDIChildWnd* pActive = MDIGetActive()) {
        if (pActive->GetSubWindow()->isMaximized()) {
            strTitle += QStringLiteral(" - [%1]").arg(ToQString(pActive->GetTitle()));
        } else if (const CDocument* pDocument = pActive->GetActiveDocument()) {
            strTitle += QStringLiteral(" - ") + ToQString(pDocument->GetTitle());
        }
    }
    if (m_pMainWindow->windowTitle() != strTitle) m_pMainWindow->setWindowTitle(strTitle);
}

BOOL CMDIFrameWnd::GetWindowPlacement(WINDOWPLACEMENT* pPlacement) const {
    if (!m_pMainWindow || pPlacement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    pPlacement->flags = 0;
    pPlacement->showCmd = m_pMainWindow->isMinimized()   ? SW_SHOWMINIMIZED
                          : m_pMainWindow->isMaximized() ? SW_SHOWMAXIMIZED
                                                         : SW_SHOWNORMAL;
    pPlacement->rcNormalPosition = ToCRect(m_pMainWindow->normalGeometry());
    return TRUE;
}

BOOL CMDIFrameWnd::SetWindowPlacement(const WINDOWPLACEMENT* pPlacement) {
    if (!m_pMainWindow || pPlacement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
    const QRect current = m_pMainWindow->normalGeometry();
    CRect rcNormal = pPlacement->rcNormalPosition;
    if (rcNormal == ToCRect(current)) return TRUE;  // leaves the system's own placement alone
    std::vector<CRect> screens;
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        screens.push_back(ToCRect(pScreen->availableGeometry()));
    }
    rcNormal = PlaceOnScreens(rcNormal, screens);
    if (rcNormal.IsRectEmpty()) return TRUE;
    if (m_pMainWindow->isMaximized() || m_pMainWindow->isMinimized()) {
        m_pMainWindow->showNormal();
    }
    m_pMainWindow->setGeometry(ToQRect(rcNormal));
    return TRUE;
}

// The platform shows a window at once; here the window system does it in its own time, and a
// window manager first decides where the window goes. Waiting until the window is exposed
// lets what comes next (a dialog centred over it) see where it really stands. A window system
// that never says so is given up on after a while.
void CMDIFrameWnd::UpdateWindow() {
    if (!m_pMainWindow || !m_pMainWindow->isVisible()) return;
    m_pMainWindow->update();
    const QWindow* pWindow = m_pMainWindow->windowHandle();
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
    if (!m_pMenus) return;
    for (const auto& [nID, pAction] : m_pMenus->Actions()) UpdateCommand(nID, pAction);
}

void CMDIFrameWnd::UpdateCommand(UINT nID, QAction* pAction) {
    CCmdUI state(nID);
    const CMDIChildWnd* pActive = MDIGetActive();
    if (pActive && pActive->GetActiveView()) pActive->GetActiveView()->OnUpdateCmdUI(&state);
    if (!state.IsDecided()) {
        state.Enable(!Contains(kUnhandledCommands, nID) &&
                     (pActive || !Contains(kDocumentCommands, nID)));
    }
    pAction->setEnabled(state.IsEnabled());
    if (const auto itBar = m_controlBars.find(nID); itBar != m_controlBars.end()) {
        pAction->setCheckable(true);
        pAction->setChecked(itBar->second->isVisibleTo(m_pMainWindow));
    }
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, UINT nCode) {
    if (CMDIChildWnd* pActive = MDIGetActive(); pActive && pActive->OnCmdMsg(nID, nCode)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode)) return TRUE;
    return m_pApp && m_pApp->OnCmdMsg(nID, nCode);
}

void CMDIFrameWnd::OnClose() {
    if (m_pApp) {
        if (!m_pApp->SaveAllModified()) return;
        m_pApp->GetDocManager().CloseAllDocuments();
    }
    if (m_pMainWindow) m_pMainWindow->hide();
    QCoreApplication::quit();
}

const MessageMap* CMDIFrameWnd::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew),
        ON_COMMAND(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade),
        ON_COMMAND(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTile),
        ON_COMMAND(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange),
        ON_COMMAND(ID_VIEW_TOOLBAR, &CMDIFrameWnd::OnViewToolbar),
        ON_COMMAND(ID_VIEW_STATUS_BAR, &CMDIFrameWnd::OnViewStatusBar),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

void CMDIFrameWnd::OnWindowNew() {
    if (CMDIChildWnd* pActive = MDIGetActive(); pActive && m_pApp) {
        m_pApp->GetDocManager().OnWindowNew(*pActive);
    }
}

void CMDIFrameWnd::OnViewToolbar() { OnBarCheck(ID_VIEW_TOOLBAR); }

void CMDIFrameWnd::OnViewStatusBar() { OnBarCheck(ID_VIEW_STATUS_BAR); }

void CMDIFrameWnd::OnBarCheck(UINT nID) {
    const auto it = m_controlBars.find(nID);
    if (it == m_controlBars.end()) return;
    it->second->setVisible(!it->second->isVisibleTo(m_pMainWindow));
    OnIdleUpdateCmdUI();
}

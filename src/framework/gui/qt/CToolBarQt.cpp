// The Qt backend's toolbar: a QToolBar of the frame's command actions.
#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>
#include <vector>

#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CToolBar.h"
#include "framework/gui/qt/QtFrameNative.h"
#include "framework/gui/qt/ResourceImages.h"

namespace {

// Swallows the tool tips a tool button would show.
class NoToolTips final : public QObject {
public:
    using QObject::QObject;

protected:
    // True stops the event here, so only tool tips are held back and the button gets all else.
    bool eventFilter(QObject*, QEvent* pEvent) override {
        return pEvent->type() == QEvent::ToolTip;
    }
};

}  // namespace

struct CToolBar::Images {
    std::vector<QPixmap> pixmaps;
};

CToolBar::CToolBar() : m_pImages(std::make_unique<Images>()) {}

CToolBar::~CToolBar() = default;

// Comes before SetButtons, which needs both the bar and the frame stored here. The main window
// owns the QToolBar as its parent.
BOOL CToolBar::Create(CMDIFrameWnd& frame, UINT nID) {
    QMainWindow* pMainWindow = QtMainWindow(frame);
    if (!pMainWindow) return FALSE;
    m_pFrame = &frame;
    auto* pBar = new QToolBar(pMainWindow);
    pBar->setObjectName(QStringLiteral("toolbar%1").arg(nID));
    pBar->setMovable(false);
    pBar->setFloatable(false);
    pBar->setAllowedAreas(Qt::TopToolBarArea);
    pBar->setIconSize(QSize(16, 15));
    pBar->setContextMenuPolicy(Qt::PreventContextMenu);
    pMainWindow->addToolBar(Qt::TopToolBarArea, pBar);
    QtAttach(*this, pBar);
    QtAddControlBar(frame, nID, pBar);
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    m_pImages->pixmaps = ToolbarImages(nIDResource);
    return !m_pImages->pixmaps.empty();
}

// Call LoadBitmap first: the images are dealt out in order, one for each command and none for a
// separator. For a command, a separator and a command, the commands get images 0 and 1. When the
// images run out the call returns FALSE, with the earlier buttons left in place.
BOOL CToolBar::SetButtons(std::span<const UINT> ids) {
    auto* pBar = static_cast<QToolBar*>(QtWidget(*this));
    if (!pBar || !m_pFrame) return FALSE;
    size_t nImage = 0;
    for (const UINT nID : ids) {
        if (nID == ID_SEPARATOR) {
            pBar->addSeparator();
            continue;
        }
        if (nImage == m_pImages->pixmaps.size()) return FALSE;
        // This is the frame's shared action for the command, so the enabled state set by the idle
        // update reaches the button too.
        QAction* pAction = QtCommandAction(*m_pFrame, nID);
        pAction->setIcon(QIcon(m_pImages->pixmaps[nImage++]));
        pBar->addAction(pAction);
    }
    // The tool bar creates its button widgets as actions are added, so this runs last. Each filter
    // is a child of its button and is deleted with it.
    for (QWidget* pButton : pBar->findChildren<QWidget*>()) {
        pButton->installEventFilter(new NoToolTips(pButton));
    }
    return TRUE;
}

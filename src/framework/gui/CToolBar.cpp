/*
 * Builds the main frame's Qt toolbar from a list of command ids. Create comes first, as it records
 * the frame and the bar that SetButtons needs, and LoadBitmap must also precede SetButtons, which
 * takes its icons from the loaded images. The buttons are the frame's own command actions, so a
 * click runs the same action the frame holds for that command.
 */
#include "framework/gui/CToolBar.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/ResourceImages.h"

namespace {

// Swallows the tool tips a tool button would show.
class NoToolTips final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        // True stops the event before the button sees it; every other event type passes through.
        return pEvent->type() == QEvent::ToolTip;
    }
};

}  // namespace

BOOL CToolBar::Create(CMDIFrameWnd& frame, UINT nID) {
    QMainWindow* pMainWindow = frame.GetMainWindow();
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
    Attach(pBar);
    frame.AddControlBar(nID, pBar);
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    m_images = ToolbarImages(nIDResource);
    return !m_images.empty();
}

BOOL CToolBar::SetButtons(std::span<const UINT> ids) {
    auto* pBar = static_cast<QToolBar*>(GetWidget());
    if (!pBar || !m_pFrame) return FALSE;
    size_t nImage = 0;
    for (const UINT nID : ids) {
        if (nID == ID_SEPARATOR) {
            pBar->addSeparator();
            continue;
        }
        // Separators take no image: with two images, the list A, 0, B, C gives A and B theirs and
        // fails at C. The buttons added before the failure stay on the bar.
        if (nImage == m_images.size()) return FALSE;
        QAction* pAction = m_pFrame->GetCommandAction(nID);
        pAction->setIcon(QIcon(m_images[nImage++]));
        pBar->addAction(pAction);
    }
    // Runs after the loop because findChildren finds only widgets that exist by now. Each filter
    // is a child of its button and is deleted with it.
    for (QWidget* pButton : pBar->findChildren<QWidget*>()) {
        pButton->installEventFilter(new NoToolTips(pButton));
    }
    return TRUE;
}

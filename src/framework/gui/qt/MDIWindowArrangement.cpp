// The arrangements of the Window menu: the document frames cascaded or tiled, the minimised
// ones in rows along the bottom of the MDI area, where tiled frames leave them in view.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/qt/QtFrameNative.h"

namespace {

// Minimised frames go in rows along the bottom of the MDI area, left to right in the order of
// the Window menu, the first row lowest; they stay above the other frames. Returns the top of
// the rows: the height the other frames may take without covering them.
int ArrangeIconicWindows(QMdiArea& mdiArea) {
    const QSize area = mdiArea.viewport()->size();
    int nRowBottom = area.height();
    int nTop = area.height();
    int x = 0;
    for (QMdiSubWindow* pSubWindow : mdiArea.subWindowList(QMdiArea::CreationOrder)) {
        if (!pSubWindow->isVisible() || !pSubWindow->isMinimized()) continue;
        if (x > 0 && x + pSubWindow->width() > area.width()) {
            nRowBottom = nTop;
            x = 0;
        }
        pSubWindow->move(x, nRowBottom - pSubWindow->height());
        pSubWindow->raise();
        nTop = std::min(nTop, nRowBottom - pSubWindow->height());
        x += pSubWindow->width();
    }
    return nTop;
}

}  // namespace

void CMDIFrameWnd::OnWindowCascade() { m_pFrameNative->pMdiArea->cascadeSubWindows(); }

// The frames that are not minimised share the room above the row of minimised ones, in a grid
// filled row by row in the order of the Window menu; the last row's frames share its width.
void CMDIFrameWnd::OnWindowTile() {
    QMdiArea& mdiArea = *m_pFrameNative->pMdiArea;
    const int nRoomHeight = ArrangeIconicWindows(mdiArea);
    std::vector<QMdiSubWindow*> tiles;
    for (QMdiSubWindow* pSubWindow : mdiArea.subWindowList(QMdiArea::CreationOrder)) {
        if (pSubWindow->isVisible() && !pSubWindow->isMinimized()) tiles.push_back(pSubWindow);
    }
    if (tiles.empty()) return;
    const int nTiles = static_cast<int>(tiles.size());
    const int nColumns = static_cast<int>(std::ceil(std::sqrt(nTiles)));
    const int nRows = (nTiles + nColumns - 1) / nColumns;
    const int nWidth = mdiArea.viewport()->width();
    for (int i = 0; i < nTiles; ++i) {
        const int nRow = i / nColumns;
        const int nColumn = i % nColumns;
        const int nInRow = nRow == nRows - 1 ? nTiles - nRow * nColumns : nColumns;
        const QPoint topLeft(nColumn * nWidth / nInRow, nRow * nRoomHeight / nRows);
        const QPoint bottomRight((nColumn + 1) * nWidth / nInRow, (nRow + 1) * nRoomHeight / nRows);
        QMdiSubWindow* pTile = tiles[static_cast<size_t>(i)];
        if (pTile->isMaximized()) pTile->showNormal();
        pTile->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
    }
}

void CMDIFrameWnd::OnWindowArrange() { ArrangeIconicWindows(*m_pFrameNative->pMdiArea); }

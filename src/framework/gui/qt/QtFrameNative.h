#pragma once

#include <QIcon>
#include <map>
#include <memory>
#include <vector>

#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/qt/QtNative.h"

class FrameMenus;
class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// What a main frame holds in the Qt backend: its QMainWindow with the MDI area, the commands'
// actions and menu bars (FrameMenus), and its control bars.
struct CMDIFrameWnd::FrameNative {
    FrameNative();
    ~FrameNative();

    QMainWindow* pMainWindow = nullptr;  // owned (deleted with the frame)
    QMdiArea* pMdiArea = nullptr;        // owned by the main window
    QIcon documentIcon;
    std::unique_ptr<FrameMenus> pMenus;
    std::map<UINT, QWidget*> controlBars;
    std::vector<QMenu*> frameMenus;     // shown without a document frame
    std::vector<QMenu*> documentMenus;  // shown with one
};

inline QMainWindow* QtMainWindow(const CMDIFrameWnd& frame) {
    return frame.GetFrameNative().pMainWindow;
}
inline QMdiArea* QtMdiArea(const CMDIFrameWnd& frame) { return frame.GetFrameNative().pMdiArea; }

// The action that sends command nID, made on first use. Its status tip is the command's
// prompt, string nID. REQUIRES: LoadFrame has run.
QAction* QtCommandAction(const CMDIFrameWnd& frame, UINT nID);

// Registers pBar as the control bar toggled by command nID ("&Toolbar", "&Status Bar").
void QtAddControlBar(const CMDIFrameWnd& frame, UINT nID, QWidget* pBar);

// The sub-window of a document frame in the MDI area.
QMdiSubWindow* QtSubWindow(const CMDIChildWnd& child);

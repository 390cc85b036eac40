// The Qt backend's event loop: QApplication's, with the idle work whenever it is about to wait.
#include <QAbstractEventDispatcher>
#include <QApplication>

#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CWinApp.h"

int CWinApp::Run(int argc, char** argv) {
    SetCommandLine(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the main frame says when it ends
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     qApp, [this] { OnIdle(); });
    if (!InitInstance()) {
        ExitInstance();
        return 1;
    }
    if (m_pMainFrame && m_pMainFrame->IsWindowVisible()) QApplication::exec();
    return ExitInstance();
}

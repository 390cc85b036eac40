// The yardstick for the desktop program's start-up: a minimal Qt Widgets program with a main
// window, an MDI area and one maximised child, reporting when its event loop first goes idle
// exactly as quillmark does (see IdleReport.h).
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include "framework/gui/IdleReport.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ReportFirstIdleWhenAsked();
    QMainWindow window;
    auto* pArea = new QMdiArea;
    window.setCentralWidget(pArea);
    QMdiSubWindow* pChild = pArea->addSubWindow(new QPlainTextEdit);
    pChild->showMaximized();
    window.show();
    return app.exec();
}

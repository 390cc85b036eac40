// The yardstick for the desktop program's start-up: a minimal Qt Widgets program with a main
// window, an MDI area and one maximised child, reporting when its event loop first goes idle
// exactly as quillmark does (see IdleReport.h). Given a file, the child shows its bytes as
// text, as quillmark shows a document named on its command line.
#include <QApplication>
#include <QFile>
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
    auto* pText = new QPlainTextEdit;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly)) pText->setPlainText(QString::fromUtf8(file.readAll()));
    }
    QMdiSubWindow* pChild = pArea->addSubWindow(pText);
    pChild->showMaximized();
    window.show();
    return app.exec();
}

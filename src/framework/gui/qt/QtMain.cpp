// The desktop program's entry on Linux: Qt's application object and message boxes, then the
// program's AppMain.
#include <QApplication>

#include "framework/gui/AppMain.h"
#include "framework/gui/qt/QtMessageBoxService.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QtMessageBoxService messageBoxes;
    MessageBoxService::Install(&messageBoxes);
    const int nStatus = AppMain(argc, argv);
    MessageBoxService::Install(nullptr);
    return nStatus;
}

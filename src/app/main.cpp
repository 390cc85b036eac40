// quillmark: the desktop program.
#include <QApplication>

#include "IdleReport.h"
#include "framework/gui/QtMessageBoxService.h"
#include "resources/ProgramResources.h"
#include "ui/CQuillmarkApp.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    InstallProgramResources();
    ReportFirstIdleWhenAsked();
    QtMessageBoxService messageBoxes;
    MessageBoxService::Install(&messageBoxes);
    CQuillmarkApp app;
    const int nStatus = app.Run(argc, argv);
    MessageBoxService::Install(nullptr);
    return nStatus;
}

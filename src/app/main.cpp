// quillmark: the desktop program.
#include <QApplication>

#include "IdleReport.h"
#include "framework/core/MessageBoxService.h"
#include "ui/CQuillmarkApp.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    ReportFirstIdleWhenAsked();
    CQuillmarkApp app;
    return app.Run(argc, argv);
}

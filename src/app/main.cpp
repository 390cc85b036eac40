// quillmark: the desktop program.
#include "framework/gui/AppMain.h"
#include "framework/gui/IdleReport.h"
#include "resources/ProgramResources.h"
#include "ui/CQuillmarkApp.h"

int AppMain(int argc, char** argv) {
    // Both set-up calls come before the application object exists, so its constructor and Run
    // already find them done.
    InstallProgramResources();
    ReportFirstIdleWhenAsked();
    CQuillmarkApp app;
    return app.Run(argc, argv);
}

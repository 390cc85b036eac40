// The Win32 backend's event loop: the framework's message loop, with the idle work whenever
// the queue runs dry, until the main frame posts WM_QUIT.
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/win32/MessageLoop.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

int CWinApp::Run(int argc, char** argv) {
    SetCommandLine(argc, argv);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW) m_nCmdShow = startup.wShowWindow;
    MessageLoop::SetIdleHandler([this] { OnIdle(); });
    if (!InitInstance()) {
        ExitInstance();
        return 1;
    }
    if (m_pMainFrame && m_pMainFrame->IsWindowVisible()) MessageLoop::Run([] { return false; });
    MessageLoop::SetIdleHandler(nullptr);
    return ExitInstance();
}

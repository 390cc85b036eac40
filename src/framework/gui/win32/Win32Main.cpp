// The desktop program's entry on Windows: the arguments in UTF-8, the common controls and the
// system's message boxes, then the program's AppMain.
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/windows/WideText.h"
#include "framework/gui/AppMain.h"
#include "framework/gui/win32/Win32MessageBoxService.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The C run time's own split of the command line (shell32's would load a library as large
    // as the program's others together, for nothing else).
    const int nArgs = __argc;
    std::vector<std::string> args;
    for (int i = 0; i < nArgs; ++i) args.push_back(Utf8FromWide(__wargv[i]));
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Win32MessageBoxService messageBoxes;
    MessageBoxService::Install(&messageBoxes);
    const int nStatus = AppMain(nArgs, argv.data());
    MessageBoxService::Install(nullptr);
    return nStatus;
}

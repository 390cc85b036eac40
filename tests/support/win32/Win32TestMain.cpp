// main() of the GUI test binaries on Windows: a desktop of the test program's own (input goes
// to the foreground window of a desktop, and tests run in parallel), the common controls, the
// program's resources as the desktop program installs them, then every test.
#include <gtest/gtest.h>

#include <string>

#include "resources/ProgramResources.h"

// Last: its macros would stand in for the framework's names.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

int main(int argc, char** argv) {
    const std::wstring desktop = L"quillmark-test-" + std::to_wstring(GetCurrentProcessId());
    SetThreadDesktop(CreateDesktopW(desktop.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    InstallProgramResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Windows ends a console program from outside with a console control event (Ctrl+C,
// Ctrl+Break, the console closed). A handler of the program's own waits while a deferral is
// held, then lets the system's default handler end the program.

#include <mutex>

#include "framework/core/SignalDeferral.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>

namespace {

std::mutex g_deferring;

BOOL WINAPI WaitForDeferral(DWORD) {
    const std::lock_guard<std::mutex> wait(g_deferring);
    return FALSE;  // not handled: the next handler, the system's, ends the program
}

}  // namespace

struct SignalDeferral::Saved {
    std::unique_lock<std::mutex> held{g_deferring};
};

SignalDeferral::SignalDeferral() {
    static const bool s_bInstalled = SetConsoleCtrlHandler(WaitForDeferral, TRUE) != 0;
    (void)s_bInstalled;
    m_pSaved = std::make_unique<Saved>();
}

SignalDeferral::~SignalDeferral() = default;

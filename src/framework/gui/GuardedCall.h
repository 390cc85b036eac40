#pragma once

#include <exception>
#include <new>

#include "framework/core/MessageBoxService.h"

// Runs a handler that the window system calls (Qt's event loop, a Win32 window or dialog
// procedure). Exceptions must not pass through the window system, so the framework reports
// them here, as the platform reports what a handler lets through: lack of memory
// (CMemoryException is a std::bad_alloc) and any other failure by its text.
template <class Handler>
void GuardedCall(Handler&& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Out of memory.");
    } catch (const std::exception& e) {
        AfxMessageBox(e.what());
    }
}

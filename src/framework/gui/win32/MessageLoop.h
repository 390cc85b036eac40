#pragma once

#include <functional>

#include "framework/core/Types.h"
#include "framework/gui/win32/Win32Handles.h"

// The thread's message loop, run by the application and, nested, by each modal dialog. Before
// a message is dispatched, the main frame's keys (its MDI keys and accelerators) and the
// dialog manager's keys of the dialog or form it is for (Tab, Enter, Escape, mnemonics) are
// given their turn; whenever the queue runs dry, the idle work runs once.
namespace MessageLoop {

// Dispatches messages until done() says so, checked after each message, or WM_QUIT comes:
// then FALSE, and the WM_QUIT is posted again for the loops outside. onStarted, when given,
// runs once, the first time the queue runs dry (what was shown has been drawn by then).
BOOL Run(const std::function<bool()>& done, const std::function<void()>& onStarted = {});

// Dispatches the messages queued now, as Run would, and returns; for tests that act as a user
// and then look at the windows.
void ProcessPending();

// The idle work (the application's OnIdle).
void SetIdleHandler(std::function<void()> idle);

// The main frame's keys: translate returns TRUE when it took the message. Only messages for
// the enabled frame or its children are offered.
void SetFrameKeys(HWND hFrame, std::function<BOOL(MSG&)> translate);

// The windows whose controls the dialog manager drives (dialogs, forms), while they exist.
void AddDialogWindow(HWND hDialog);
void RemoveDialogWindow(HWND hDialog);

}  // namespace MessageLoop

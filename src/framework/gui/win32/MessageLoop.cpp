/*
 * Takes the thread's messages off the queue and dispatches those that neither the frame's keys nor
 * the dialog manager took. The idle work, the frame and the list of dialogs are shared by nested
 * loops, while each Run keeps its own note of whether idle work is due.
 */
#include "framework/gui/win32/MessageLoop.h"

#include <algorithm>
#include <vector>

#include "framework/gui/GuardedCall.h"
#include "framework/gui/win32/IdleReportWin32.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

std::function<void()> g_idle;
HWND g_hFrame = nullptr;
std::function<BOOL(MSG&)> g_frameKeys;
std::vector<HWND> g_dialogs;

constexpr UINT kSystemTimer = 0x0118;

// Messages after which the program is not busy anew: painting and timers come back by
// themselves and would keep the idle work running.
bool IsIdleMessage(const MSG& msg) {
    return msg.message != WM_PAINT && msg.message != WM_TIMER && msg.message != kSystemTimer;
}

bool IsForFrame(HWND hWnd) {
    // A disabled frame gets no keys, so its accelerators stay quiet while a modal dialog has it
    // disabled.
    return g_hFrame && g_frameKeys && (hWnd == g_hFrame || IsChild(g_hFrame, hWnd)) &&
           IsWindowEnabled(g_hFrame);
}

// The innermost dialog or form that hWnd is, or sits in.
HWND DialogOf(HWND hWnd) {
    for (HWND h = hWnd; h; h = GetParent(h)) {
        if (std::find(g_dialogs.begin(), g_dialogs.end(), h) != g_dialogs.end()) return h;
        // For a window without WS_CHILD, GetParent gives its owner, and a popup's keys must not
        // drive the dialog that owns it.
        if (!(GetWindowLongW(h, GWL_STYLE) & WS_CHILD)) break;
    }
    return nullptr;
}

bool PreTranslate(MSG& msg) {
    // The frame comes first: a key it takes never reaches the dialog manager, even from inside a
    // form.
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST && IsForFrame(msg.hwnd) &&
        g_frameKeys(msg)) {
        return true;
    }
    const HWND hDialog = DialogOf(msg.hwnd);
    return hDialog && IsDialogMessageW(hDialog, &msg);
}

}  // namespace

BOOL MessageLoop::Run(const std::function<bool()>& done, const std::function<void()>& onStarted) {
    bool bIdlePending = true;
    bool bStarted = !onStarted;
    while (!done()) {
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!bStarted) {
                bStarted = true;
                GuardedCall(onStarted);
                // Back to done() and the queue, since the callback may have ended the loop or
                // posted messages.
                continue;
            }
            if (bIdlePending && g_idle) {
                bIdlePending = false;
                GuardedCall(g_idle);
                continue;
            }
            OnLoopAboutToWait();
            // done() is not asked again until a message arrives, so a change made outside a
            // message needs one posted to be noticed.
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return FALSE;
        }
        if (!PreTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (IsIdleMessage(msg)) bIdlePending = true;
    }
    return TRUE;
}

void MessageLoop::ProcessPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!PreTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

void MessageLoop::SetIdleHandler(std::function<void()> idle) { g_idle = std::move(idle); }

void MessageLoop::SetFrameKeys(HWND hFrame, std::function<BOOL(MSG&)> translate) {
    g_hFrame = hFrame;
    g_frameKeys = std::move(translate);
}

void MessageLoop::AddDialogWindow(HWND hDialog) { g_dialogs.push_back(hDialog); }

// The system may reuse a destroyed window's handle, so a stale entry could catch another window's
// keys.
void MessageLoop::RemoveDialogWindow(HWND hDialog) { std::erase(g_dialogs, hDialog); }

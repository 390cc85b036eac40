/*
 * Keeps a fixed table of files to delete when a signal ends the program. Add sets the handlers on
 * its first call and fills a slot, Remove frees the slot, and OnEndingSignal walks the table and
 * unlinks what is registered. The handler can interrupt at any point, so the atomic bUsed decides
 * whether a slot counts.
 */
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "framework/core/posix/NamedTemporaries.h"

namespace {

constexpr int kSlots = 16;
constexpr int kNameBytes = 32;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

struct Slot {
    std::atomic<bool> bUsed{false};
    int nFolder = -1;
    bool bLockFile = false;
    char szName[kNameBytes] = {};
};

Slot g_slots[kSlots];
// Never cleared: one missed temporary file keeps the lock file in place for the rest of the run,
// even when slots become free later.
std::atomic<bool> g_bTemporaryMissed{false};  // one could not be registered

// Only async-signal-safe calls.
void OnEndingSignal(int nSignal) {
    const bool bAllRegistered = !g_bTemporaryMissed.load();
    for (Slot& slot : g_slots) {
        if (slot.bUsed.load() && (!slot.bLockFile || bAllRegistered)) {
            unlinkat(slot.nFolder, slot.szName, 0);
        }
    }
    std::signal(nSignal, SIG_DFL);
    // The signal is blocked while its own handler runs, so this one stays pending and takes the
    // default action when the handler returns.
    raise(nSignal);
}

void InstallHandlersOnce() {
    static const bool s_bInstalled = [] {
        for (const int nSignal : kSignals) {
            struct sigaction current {};
            if (sigaction(nSignal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
                continue;  // the program handles it itself, or ignores it
            }
            struct sigaction action {};
            action.sa_handler = OnEndingSignal;
            sigemptyset(&action.sa_mask);
            sigaction(nSignal, &action, nullptr);
        }
        return true;
    }();
    (void)s_bInstalled;
}

}  // namespace

namespace NamedTemporaries {

int Add(int nFolder, const char* pszName, Kind kind) {
    InstallHandlersOnce();
    // A name of 32 bytes or more never enters the loop and is refused like a full table; 31 leave
    // room for the closing zero.
    for (int i = 0; i < kSlots && std::strlen(pszName) < kNameBytes; ++i) {
        Slot& slot = g_slots[i];
        if (slot.bUsed.load()) continue;
        slot.nFolder = nFolder;
        slot.bLockFile = kind == Kind::kLockFile;
        std::strcpy(slot.szName, pszName);
        // Set last, so a handler that runs earlier skips the slot instead of using a half-copied
        // name.
        slot.bUsed.store(true);
        return i;
    }
    if (kind == Kind::kTemporary) g_bTemporaryMissed.store(true);
    return -1;
}

void Remove(int nTicket) {
    if (nTicket >= 0) g_slots[nTicket].bUsed.store(false);
}

}  // namespace NamedTemporaries

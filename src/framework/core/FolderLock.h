#pragma once

#include <chrono>
#include <memory>

#include "framework/core/CString.h"

// The lock of the folder that holds a path, held for the object's lifetime, so that runs
// writing files in one folder take turns. Only a user who may write the folder can take it,
// and the program never waits for itself: everything in one process that locks a folder shares
// its lock. While another program holds the lock the constructor waits: after a second a
// notice says so (a message box, on the terminal a line), and after ten seconds it gives up
// with CFileException, naming the folder, before anything has changed. A folder the user
// cannot lock (missing, not the user's to write) is not locked; the writing then reports what
// is wrong with it. Taking a lock that a killed run left behind first undoes, or finishes,
// what that run was committing, and removes the files it left (posix/LockedFolder.h).
// One implementation per platform (posix/FolderLockPosix.cpp, windows/FolderLockWindows.cpp);
// the waiting is common (FolderLockWait.h).
class FolderLock {
public:
    // Whether the constructor waits while another program holds the lock. One that holds other
    // folders' locks does not: two programs waiting for each other's would both give up.
    enum class Waiting { kWait, kDoNotWait };

    explicit FolderLock(const CString& strPathInFolder, Waiting waiting = Waiting::kWait);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether the folder is locked: false for one the user cannot lock, and for one another
    // program holds when the constructor was not to wait (IsBusy).
    bool IsHeld() const { return m_pHeld != nullptr; }

    // Whether another program held the lock, and the constructor was not to wait for it.
    bool IsBusy() const { return m_bBusy; }

    // The same for every lock of one folder in this process, null when not held: which folder.
    const void* Key() const { return m_pHeld.get(); }

    // Test seam: how long a wait lasts before its notice and before it gives up.
    static void SetWaitTimes(std::chrono::milliseconds notice, std::chrono::milliseconds limit);

private:
    std::shared_ptr<const void> m_pHeld;  // the platform's lock; none when not locked
    bool m_bBusy = false;
};

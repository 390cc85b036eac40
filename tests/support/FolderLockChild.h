#pragma once

#include <functional>
#include <string>

// Runs work in a child process while this process holds the folder lock of strPathInFolder, as
// a run paused between its commits would. Once the child tries for the lock (it opens the
// folder's lock file, which the system reports), whileHeld runs; then the lock is released and
// the child runs to its end. False when the child ended without trying (whileHeld then does
// not run). work may exec another program.
bool ChildWaitsForFolderLock(const std::string& strPathInFolder, const std::function<void()>& work,
                             const std::function<void()>& whileHeld);

// Another program holding a folder, from construction until destruction: a child process that
// takes the folder lock of strPathInFolder, as a run stopped at a question would. As a reader
// (bAsReader), it is the user nobody, who may only read the folder: it locks the folder itself
// as flock(1) would, and takes whatever part of the folder lock a reader can.
class FolderLockHolder {
public:
    explicit FolderLockHolder(const std::string& strPathInFolder, bool bAsReader = false);
    ~FolderLockHolder();
    FolderLockHolder(const FolderLockHolder&) = delete;
    FolderLockHolder& operator=(const FolderLockHolder&) = delete;

    // Whether the child got as far as holding what it could.
    bool IsHolding() const { return m_bHolding; }

private:
    int m_nRelease = -1;  // closing it lets the child go
    int m_pid = -1;
    bool m_bHolding = false;
};

#pragma once

#include <cstdint>

#include "framework/core/CString.h"

// An advisory lock on the folder that holds a path, held for the object's lifetime, so that
// two runs writing files in one folder take turns. Waits while another program holds it. A
// folder that cannot be locked (missing, unreadable) is not locked; the writing then reports
// what is wrong with it. One implementation per platform (posix/FolderLockPosix.cpp,
// windows/FolderLockWindows.cpp).
class FolderLock {
public:
    explicit FolderLock(const CString& strPathInFolder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    std::intptr_t m_nHandle = -1;  // a descriptor on Linux, a mutex handle on Windows
};

#pragma once

#include <functional>

#include "framework/core/CString.h"

// The reason given when a folder's lock stays with another program past the limit.
inline constexpr const char* kHeldByAnotherRun = "another run holds the folder";

// Waits for the lock of a folder that another program holds, on every platform: tryLock runs
// until it returns true (the lock is taken, or there is nothing to wait for), a few
// milliseconds apart. Once the wait has lasted its notice time (FolderLock::SetWaitTimes), a
// message box says that another run holds strFolder; once it has lasted its limit, throws
// CFileException(strFolder, kHeldByAnotherRun). True once tryLock returned true; without
// bWait, false at once when its first try did not.
bool WaitForFolderLock(const CString& strFolder, const std::function<bool()>& tryLock,
                       bool bWait = true);

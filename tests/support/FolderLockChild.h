#pragma once

#include <functional>
#include <string>

// Runs work in a child process while this process holds the folder lock of strPathInFolder, as
// a run paused between its commits would. Once the child waits for the lock (it shows the
// notice of a wait, which the child's message boxes report; they answer every question Yes),
// whileHeld runs; then the lock is released and the child runs to its end. False when the
// child ended without waiting for the lock (whileHeld then does not run). work must not
// install a message box service of its own.
bool ChildWaitsForFolderLock(const std::string& strPathInFolder, const std::function<void()>& work,
                             const std::function<void()>& whileHeld);

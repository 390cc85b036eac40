#include "support/FolderLockChild.h"

#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include "framework/core/FolderLock.h"

namespace {

// Whether the process pid waits for a lock (the system lists it after "->").
bool WaitsForALock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    const std::string strWaiting = "-> FLOCK  ADVISORY  WRITE " + std::to_string(pid) + " ";
    for (std::string line; std::getline(locks, line);) {
        if (line.find(strWaiting) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

bool ChildWaitsForFolderLock(const std::string& strPathInFolder, const std::function<void()>& work,
                             const std::function<void()>& whileHeld) {
    int go[2];
    if (pipe(go) != 0) return false;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        char ch = 0;
        const bool bGo = read(go[0], &ch, 1) == 1;  // once the lock is taken, not inherited
        if (bGo) work();
        _exit(bGo ? 0 : 1);
    }
    std::optional<FolderLock> lock(std::in_place, CString(strPathInFolder));
    const bool bStarted = write(go[1], "g", 1) == 1;
    close(go[0]);
    close(go[1]);
    int nStatus = 0;
    bool bEnded = !bStarted;
    while (!bEnded && !WaitsForALock(pid)) {
        bEnded = waitpid(pid, &nStatus, WNOHANG) == pid;
        sched_yield();
    }
    if (!bEnded) whileHeld();
    lock.reset();
    if (!bEnded || !bStarted) waitpid(pid, &nStatus, 0);
    return !bEnded;
}

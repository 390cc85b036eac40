/*
 * Sets up contention for a folder lock between this process and a forked child, with pipes to keep
 * the two in step. In one direction the parent holds the lock while the child runs into it, which
 * an inotify watch on the lock file reveals. In the other the child holds it until the parent
 * closes a pipe.
 */
#include "support/FolderLockChild.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "framework/core/FolderLock.h"

namespace {

constexpr const char* kLockFile = ".qm.lock";  // where the folder's lock is

// Waits for either: the first opening of the watched lock file (true), or the end of the pipe
// the child holds, at its end (false).
bool OpensTheLockFile(int nWatch, int nChildAlive) {
    pollfd fds[] = {{nWatch, POLLIN, 0}, {nChildAlive, POLLIN, 0}};
    // A negative result, such as an interrupted call, polls again. An ended child shows up as a
    // hang-up on the second descriptor, which leaves POLLIN unset on the first.
    while (poll(fds, 2, -1) < 0) {
    }
    return (fds[0].revents & POLLIN) != 0;
}

}  // namespace

bool ChildWaitsForFolderLock(const std::string& strPathInFolder, const std::function<void()>& work,
                             const std::function<void()>& whileHeld) {
    int go[2];
    int alive[2];
    if (pipe(go) != 0) return false;
    if (pipe(alive) != 0) return false;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(alive[0]);
        char ch = 0;
        const bool bGo = read(go[0], &ch, 1) == 1;  // once the lock is taken, not inherited
        if (bGo) work();
        _exit(bGo ? 0 : 1);
    }
    // With the parent's copy closed, only the child's side keeps this pipe open, so its end means
    // the child is gone.
    close(alive[1]);
    std::optional<FolderLock> lock(std::in_place, CString(strPathInFolder));
    const std::string strFolder = std::filesystem::path(strPathInFolder).parent_path().string();
    const int nWatch = inotify_init1(IN_CLOEXEC);
    // The watch begins after this process has taken the lock, so its own opening of the file is
    // not mistaken for the child's.
    const bool bWatching =
        inotify_add_watch(nWatch, (strFolder + "/" + kLockFile).c_str(), IN_OPEN) >= 0;
    const bool bStarted = bWatching && write(go[1], "g", 1) == 1;
    close(go[0]);
    close(go[1]);
    const bool bWaited = bStarted && OpensTheLockFile(nWatch, alive[0]);
    if (bWaited) whileHeld();
    // Must come before waitpid: the child may be waiting for this lock, and both would wait
    // forever.
    lock.reset();
    close(nWatch);
    close(alive[0]);
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    return bWaited;
}

FolderLockHolder::FolderLockHolder(const std::string& strPathInFolder, bool bAsReader) {
    int held[2];
    int release[2];
    if (pipe(held) != 0) return;
    if (pipe(release) != 0) return;
    std::fflush(stdout);
    m_pid = fork();
    if (m_pid == 0) {
        close(held[0]);
        // Without this the child would itself keep the release pipe open and would not see its end
        // when the parent closes it.
        close(release[1]);
        constexpr uid_t kNobody = 65534;
        if (bAsReader &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(1);
        }
        const std::string folder = std::filesystem::path(strPathInFolder).parent_path().string();
        const int nFolder = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (bAsReader && (nFolder < 0 || flock(nFolder, LOCK_EX) != 0)) _exit(1);
        bool bHeld = false;
        {
            const FolderLock lock{CString(strPathInFolder)};  // let go of before the exit
            char ch = 0;
            // A read of 0 bytes is the normal release, since the destructor closes the pipe
            // without writing.
            bHeld = write(held[1], "h", 1) == 1 && read(release[0], &ch, 1) >= 0;
        }
        _exit(bHeld ? 0 : 1);
    }
    // Lets the read below return 0, rather than block, when the child exits before it holds the
    // lock.
    close(held[1]);
    close(release[0]);
    m_nRelease = release[1];
    char ch = 0;
    m_bHolding = m_pid > 0 && read(held[0], &ch, 1) == 1;
    close(held[0]);
}

FolderLockHolder::~FolderLockHolder() {
    if (m_nRelease >= 0) close(m_nRelease);
    int nStatus = 0;
    if (m_pid > 0) waitpid(m_pid, &nStatus, 0);
}

#include "support/FolderLockChild.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "framework/core/FolderLock.h"
#include "framework/core/MessageBoxService.h"

namespace {

constexpr char kWaiting = 'w';

// The child's message boxes: Yes to every question, and word to the parent when the run
// shows the notice of a wait for the folder.
class WaitReporter final : public MessageBoxService {
public:
    explicit WaitReporter(int nReport) : m_nReport(nReport) { MessageBoxService::Install(this); }
    ~WaitReporter() override { MessageBoxService::Install(nullptr); }
    WaitReporter(const WaitReporter&) = delete;
    WaitReporter& operator=(const WaitReporter&) = delete;

    int Show(const CString& strText, UINT nType) override {
        if (strText.view().starts_with("Another run holds the folder") &&
            write(m_nReport, &kWaiting, 1) != 1) {
            _exit(1);
        }
        return nType == MB_OK ? IDOK : IDYES;
    }
    void Beep() override {}

private:
    int m_nReport;
};

}  // namespace

bool ChildWaitsForFolderLock(const std::string& strPathInFolder, const std::function<void()>& work,
                             const std::function<void()>& whileHeld) {
    int go[2];
    int report[2];
    if (pipe(go) != 0) return false;
    if (pipe(report) != 0) return false;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        char ch = 0;
        const bool bGo = read(go[0], &ch, 1) == 1;  // once the lock is taken, not inherited
        if (bGo) {
            // The notice at once, and no limit the test could reach.
            FolderLock::SetWaitTimes(std::chrono::milliseconds(0), std::chrono::minutes(5));
            const WaitReporter reporter(report[1]);
            work();
        }
        _exit(bGo ? 0 : 1);
    }
    close(report[1]);
    std::optional<FolderLock> lock(std::in_place, CString(strPathInFolder));
    const bool bStarted = write(go[1], "g", 1) == 1;
    close(go[0]);
    close(go[1]);
    char ch = 0;
    const bool bWaited = bStarted && read(report[0], &ch, 1) == 1;  // end of file: it ended
    if (bWaited) whileHeld();
    lock.reset();
    close(report[0]);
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
            bHeld = write(held[1], "h", 1) == 1 && read(release[0], &ch, 1) >= 0;
        }
        _exit(bHeld ? 0 : 1);
    }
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

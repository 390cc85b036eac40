#include "support/RunAsNobody.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 77;  // the child's exit status when it is not unprivileged

bool DropToNobody() {
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace

void RerunAsNobody() {
    const ::testing::TestInfo* pTest = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string strFilter =
        std::string("--gtest_filter=") + pTest->test_suite_name() + "." + pTest->name();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec in a program with threads.
        if (DropToNobody()) {
            execl("/proc/self/exe", "test-as-nobody", strFilter.c_str(), nullptr);
        }
        _exit(kCannotDrop);
    }
    int nStatus = 0;
    if (pid < 0 || waitpid(pid, &nStatus, 0) != pid) {
        ADD_FAILURE() << "cannot start the test as nobody";
        return;
    }
    if (WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == kCannotDrop) {
        GTEST_SKIP() << "cannot run the test as an unprivileged user";
    }
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0)
        << "the test failed as the user nobody (its output is above)";
}

namespace {

// act in a child, its text sent back through a pipe; the child is killed when it has not
// ended within nLimitMs (no limit when negative).
std::optional<std::string> ResultInChild(const std::function<std::string()>& act, bool bAsNobody,
                                         int nLimitMs) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (bAsNobody && !DropToNobody()) _exit(kCannotDrop);
        const std::string result = act();
        const bool bSent =
            write(fds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        _exit(bSent ? 0 : 1);
    }
    close(fds[1]);
    std::string result;
    char buffer[4096];
    pollfd ready{fds[0], POLLIN, 0};
    bool bEnded = false;  // the pipe's end: the child is done
    while (!bEnded && poll(&ready, 1, nLimitMs) > 0) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) result.append(buffer, static_cast<size_t>(n));
        bEnded = n <= 0;
    }
    close(fds[0]);
    if (pid < 0) return std::nullopt;
    if (!bEnded) kill(pid, SIGKILL);  // still running past the limit
    int nStatus = 0;
    if (waitpid(pid, &nStatus, 0) != pid || !bEnded || !WIFEXITED(nStatus) ||
        WEXITSTATUS(nStatus) != 0) {
        return std::nullopt;
    }
    return result;
}

}  // namespace

std::optional<std::string> ResultAsNobody(const std::function<std::string()>& act) {
    return ResultInChild(act, true, -1);
}

std::optional<std::string> ResultWithin(int nLimitMs, const std::function<std::string()>& act) {
    return ResultInChild(act, false, nLimitMs);
}

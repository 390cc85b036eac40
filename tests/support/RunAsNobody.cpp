#include "support/RunAsNobody.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/ExecArguments.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
// The child's exit statuses when it cannot take the rerun.
constexpr int kCannotDrop = 77;
constexpr int kCannotReadInputs = 78;
constexpr int kCannotWriteTemporaries = 79;
// Tells the rerun where the copies of its inputs are.
constexpr const char* kInputsVariable = "QUILLMARK_TEST_INPUTS";

bool DropToNobody() {
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// The copy of strPath in folder: its absolute path, repeated under the folder.
fs::path CopyPath(const fs::path& folder, const std::string& strPath) {
    return folder / fs::absolute(strPath).relative_path();
}

// Copies the inputs into folder, which everyone may then enter and read whatever the umask.
void CopyForEveryone(const fs::path& folder, const std::vector<std::string>& inputs) {
    for (const std::string& strInput : inputs) {
        const fs::path copy = CopyPath(folder, strInput);
        fs::create_directories(copy.parent_path());
        fs::copy_file(strInput, copy);
    }
    constexpr auto kFolder = static_cast<fs::perms>(0755);
    constexpr auto kFile = static_cast<fs::perms>(0644);
    fs::permissions(folder, kFolder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), entry.is_directory() ? kFolder : kFile);
    }
}

// What the child of a rerun needs, made before the fork (ExecArguments.h).
struct Rerun {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::vector<std::string> copyPaths;  // each must be readable by nobody
    std::string strTemporaries;          // must be writable by nobody
};

// Runs the current test as nobody; the child's exit status, -1 when it did not exit.
int RunChild(Rerun& rerun) {
    const std::vector<char*> argv = ExecPointers(rerun.arguments);
    const std::vector<char*> envp = ExecPointers(rerun.environment);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!DropToNobody()) _exit(kCannotDrop);
        for (const std::string& strCopy : rerun.copyPaths) {
            if (access(strCopy.c_str(), R_OK) != 0) _exit(kCannotReadInputs);
        }
        if (access(rerun.strTemporaries.c_str(), W_OK | X_OK) != 0) {
            _exit(kCannotWriteTemporaries);
        }
        execve("/proc/self/exe", argv.data(), envp.data());
        _exit(kCannotDrop);
    }
    int nStatus = 0;
    if (pid < 0 || waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus)) return -1;
    return WEXITSTATUS(nStatus);
}

}  // namespace

void RerunAsNobody(const std::vector<std::string>& inputs) {
    for (const std::string& strInput : inputs) {
        ASSERT_TRUE(fs::is_regular_file(strInput)) << "no input " << strInput;
    }
    std::optional<TempDir> copies;
    try {
        copies.emplace();
        CopyForEveryone(copies->path(), inputs);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no place where the user nobody could read the test's inputs: " << e.what();
    }
    const ::testing::TestInfo* pTest = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string strFilter =
        std::string("--gtest_filter=") + pTest->test_suite_name() + "." + pTest->name();
    Rerun rerun;
    rerun.arguments = {"test-as-nobody", strFilter};
    rerun.environment =
        EnvironmentWith({std::string(kInputsVariable) + "=" + copies->path().string()});
    rerun.strTemporaries = fs::temp_directory_path().string();
    for (const std::string& strInput : inputs) {
        rerun.copyPaths.push_back(CopyPath(copies->path(), strInput).string());
    }
    const int nExit = RunChild(rerun);
    if (nExit == kCannotDrop) GTEST_SKIP() << "cannot run the test as an unprivileged user";
    if (nExit == kCannotReadInputs) {
        GTEST_SKIP() << "the user nobody cannot read the copies of the test's inputs in "
                     << copies->path() << "; point TMPDIR at a folder everyone may enter";
    }
    if (nExit == kCannotWriteTemporaries) {
        GTEST_SKIP() << "the user nobody cannot make files in " << rerun.strTemporaries
                     << "; point TMPDIR at a folder everyone may write";
    }
    ASSERT_GE(nExit, 0) << "the test as the user nobody did not run to its end";
    EXPECT_EQ(nExit, 0) << "the test failed as the user nobody (its output is above)";
}

std::string InputPath(const std::string& strPath) {
    const char* pszCopies = std::getenv(kInputsVariable);
    return pszCopies ? CopyPath(pszCopies, strPath).string() : strPath;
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

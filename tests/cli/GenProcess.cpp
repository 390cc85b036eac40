/*
 * Starts the tests' child processes with fork and exec, feeds them input and collects their output
 * and status. RunGen and RunShell go through Spawn, which connects the child by pipes;
 * RunGenSignalled and RunGenOnTerminal fork for themselves, as they need the raw wait status or a
 * terminal. Argument and environment arrays are built before the fork, so the child needs no
 * allocation before exec. A child exits with 126 when a checked setup step fails and with 127 when
 * exec fails.
 */
#include "GenProcess.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <stdexcept>

#include "support/ExecArguments.h"

namespace {

std::vector<std::string> ChildEnvironment() {
    return EnvironmentWith({"SOURCE_DATE_EPOCH=826034820", "TZ=UTC"});
}

// In the child, before exec: only calls that are safe after fork.
void PrepareChild(const GenSetup& setup) {
    // Replaces the pipe Spawn has already put on standard output, so strOut stays empty; with
    // bErrorIntoOutput, standard error still goes to that pipe. The file must exist, as there is
    // no O_CREAT, and a relative path counts from the test's folder because chdir comes later.
    if (!setup.strStdoutFile.empty()) {
        const int fd = open(setup.strStdoutFile.c_str(), O_WRONLY);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(126);
        close(fd);
    }
    if (!setup.strWorkDir.empty() && chdir(setup.strWorkDir.c_str()) != 0) _exit(126);
    if (setup.nFileSizeLimit != RLIM_INFINITY) {  // SIGXFSZ keeps its default action
        rlimit limit{};
        // Reads the hard limit so that it is kept and only the soft one changes.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = setup.nFileSizeLimit;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    if (setup.nAddressSpaceLimit != RLIM_INFINITY) {
        const rlimit limit{setup.nAddressSpaceLimit, setup.nAddressSpaceLimit};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    if (setup.bEnforcePermissions) {
        // Without these in the bounding set, root after exec is held to file permissions.
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }
}

// Waits on both pipes at once, so a child that fills one is not stuck while the other is being
// read. Closes each descriptor at its end; a failed read counts as the end too.
void ReadBoth(int outFd, int errFd, GenResult& result) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* targets[2] = {&result.strOut, &result.strErr};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe may report only POLLHUP, so any event leads to a read, which then
            // returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                targets[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                // poll skips negative descriptors.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Death by a signal gives -1, so a run ended by SIGXFSZ cannot be mistaken for an exit status.
int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

GenResult Spawn(std::vector<std::string> argv, const GenSetup& setup) {
    std::vector<std::string> env = ChildEnvironment();
    std::vector<char*> argvPointers = ExecPointers(argv);
    std::vector<char*> envPointers = ExecPointers(env);
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // With one shared pipe the two streams keep their order, and the unused error pipe ends at
        // once.
        dup2(setup.bErrorIntoOutput ? out[1] : err[1], STDERR_FILENO);
        // A copy of in[1] left open here would keep the child's own input from ever ending.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        PrepareChild(setup);
        execve(argvPointers[0], argvPointers.data(), envPointers.data());
        _exit(127);
    }
    // The parent's copies of the write ends must go, or ReadBoth would never see the end of the
    // output.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    signal(SIGPIPE, SIG_IGN);  // a child that does not read its input
    for (size_t done = 0; done < setup.strStdin.size();) {
        const ssize_t n = write(in[1], setup.strStdin.data() + done, setup.strStdin.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // Ends the child's input; with an empty strStdin it reads the end straight away.
    close(in[1]);
    GenResult result;
    ReadBoth(out[0], err[0], result);
    result.nStatus = WaitFor(pid);
    return result;
}

}  // namespace

GenResult RunGen(const std::vector<std::string>& args, const GenSetup& setup) {
    std::vector<std::string> argv = {QUILLMARK_GEN_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return Spawn(argv, setup);
}

int RunGenSignalled(const std::vector<std::string>& args, int nDelayMicroseconds, int nSignal) {
    std::vector<std::string> argv = {QUILLMARK_GEN_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = ChildEnvironment();
    std::vector<char*> argvPointers = ExecPointers(argv);
    std::vector<char*> envPointers = ExecPointers(env);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        const int nNull = open("/dev/null", O_RDWR);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nNull, fd);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        signal(nSignal, SIG_DFL);  // a shell ignores SIGQUIT in what it starts in the background
        execve(argvPointers[0], argvPointers.data(), envPointers.data());
        _exit(127);
    }
    // The delay must stay below 1000000, since nanosleep rejects a full second in the nanosecond
    // field; 2500 becomes 2500000 ns.
    const timespec delay{0, static_cast<long>(nDelayMicroseconds) * 1000};
    nanosleep(&delay, nullptr);
    // The child has not been waited for, so pid is still its own even if it has finished; its
    // normal exit status is then returned.
    kill(pid, nSignal);
    int nStatus = 0;
    while (waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
    }
    return nStatus;
}

GenResult RunShell(const std::string& strCommand, const GenSetup& setup) {
    return Spawn({"/bin/sh", "-c", strCommand}, setup);
}

// Both output streams arrive through the terminal in strOut, and strErr stays empty.
GenResult RunGenOnTerminal(const std::vector<std::string>& args, const std::string& strWorkDir,
                           const std::string& strInput) {
    std::vector<std::string> argv = {QUILLMARK_GEN_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = ChildEnvironment();
    std::vector<char*> argvPointers = ExecPointers(argv);
    std::vector<char*> envPointers = ExecPointers(env);
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0) throw std::runtime_error("forkpty");
    if (pid == 0) {
        if (chdir(strWorkDir.c_str()) != 0) _exit(126);
        execve(argvPointers[0], argvPointers.data(), envPointers.data());
        _exit(127);
    }
    // Typed ahead: the terminal keeps the line until the program reads it.
    if (write(master, strInput.data(), strInput.size()) != static_cast<ssize_t>(strInput.size())) {
        throw std::runtime_error("write to terminal");
    }
    GenResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) {
            result.strOut.append(buffer, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // EIO once the child has closed its side
        }
    }
    close(master);
    result.nStatus = WaitFor(pid);
    return result;
}

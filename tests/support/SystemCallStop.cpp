/*
 * Forks a child to do the work and follows it with ptrace from one system call to the next. The
 * child asks to be traced and stops itself; the parent then sets its options and resumes it,
 * counting listed calls as they are entered. The loop ends when the child ends or the chosen call
 * is reached.
 */
#include "support/SystemCallStop.h"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {

// The option sets bit 0x80 in the reported signal, so a system call stop reads 5 | 0x80 = 133 and
// cannot be confused with a real SIGTRAP.
constexpr int kSystemCallTrap = SIGTRAP | 0x80;  // with PTRACE_O_TRACESYSGOOD

constexpr long kCountedCalls[] = {
    SYS_openat,    SYS_linkat,       SYS_unlinkat,   SYS_renameat, SYS_renameat2,
    SYS_write,     SYS_pwrite64,     SYS_ftruncate,  SYS_fchmod,   SYS_fchown,
    SYS_fsetxattr, SYS_fremovexattr, SYS_exit_group,
};

// Does not return: both ways out are _exit, so the child never runs on into the parent's test
// code.
void RunChild(const std::function<void()>& work, int nSignal) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    StopIgnoring(nSignal);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    raise(SIGSTOP);  // the tracer sets its options, then counting begins
    work();
    _exit(0);
}

// Whether the child stopped on entering a counted call.
bool EntersCountedCall(pid_t pid) {
    // PTRACE_SYSCALL stops the child on entry and again on exit; counting entries only keeps each
    // call from counting twice.
    __ptrace_syscall_info info{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 ||
        info.op != PTRACE_SYSCALL_INFO_ENTRY) {
        return false;
    }
    return std::find(std::begin(kCountedCalls), std::end(kCountedCalls),
                     static_cast<long>(info.entry.nr)) != std::end(kCountedCalls);
}

}  // namespace

void StopIgnoring(int nSignal) {
    struct sigaction current {};
    if (sigaction(nSignal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
        signal(nSignal, SIG_DFL);
    }
}

SystemCallStop RunTraced(const std::function<void()>& work, int nStopAt, int nSignal) {
    SystemCallStop result;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) RunChild(work, nSignal);
    if (waitpid(pid, &result.nStatus, 0) != pid || !WIFSTOPPED(result.nStatus)) return result;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    // Starting at 0 also drops the child's own SIGSTOP, which would otherwise stop it again.
    int nPassOn = 0;  // a signal the child got, passed on when it goes on
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, nPassOn) != 0) break;
        nPassOn = 0;
        if (waitpid(pid, &result.nStatus, 0) != pid || !WIFSTOPPED(result.nStatus)) return result;
        const int nStop = WSTOPSIG(result.nStatus);
        if (nStop != kSystemCallTrap) {
            nPassOn = nStop;
            continue;
        }
        // The count is at least 1 here, so nStopAt = 0 never matches and the work runs to its end.
        if (EntersCountedCall(pid) && ++result.nCalls == nStopAt) {
            result.bStopped = true;
            kill(pid, nSignal);
            ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
            break;
        }
    }
    waitpid(pid, &result.nStatus, 0);
    return result;
}

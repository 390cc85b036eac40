#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

// Real faults for the generation run, each for the lifetime of the object.

// Permissions apply to the test even when it runs as root: the capabilities that override
// file permissions leave the effective set (and come back afterwards).
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    bool m_bLowered = false;
};

// Writes that would make a file larger than nBytes fail with EFBIG (SIGXFSZ is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

// The allocation after the next nSucceeding ones (through operator new, in this thread's
// program) throws std::bad_alloc, once.
class FailingAllocation {
public:
    explicit FailingAllocation(long nSucceeding);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    bool Failed() const;
};

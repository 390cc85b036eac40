#pragma once

#include <cstddef>

#include "support/FileSizeLimit.h"  // one more fault, shared with other tests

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

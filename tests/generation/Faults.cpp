/*
 * Makes two kinds of failure happen for real while an object lives: file permissions that bind
 * even root, and one allocation that throws. The first clears capability bits through raw system
 * calls and sets them again in its destructor. The second arms a global counter that the replaced
 * operator new forms consult through Allocate, so it reaches code that knows nothing of the test.
 * The counter and its flag are plain globals without a lock, shared by the whole program.
 */
#include "Faults.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {

// Raw system calls: the C library has no wrapper for them, and libcap is not worth a
// dependency for two bits.
bool GetCapabilities(__user_cap_data_struct (&data)[2]) {
    // Pid 0 means the calling thread. Version 3 of the interface describes 64 capabilities in two
    // structures of 32 bits, hence the array of two; a single one would be overrun.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

// Both capability numbers are below 32, so their bits lie in data[0].
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Allocations left before the one that fails; negative when nothing is armed.
long g_nAllocationsLeft = -1;
// Outlives the failure and the disarming; only the next FailingAllocation clears it.
bool g_bAllocationFailed = false;

// With 2 armed, two calls count down to 0 and the third throws. The counter goes back to -1 before
// the throw, so whatever handles the failure can allocate again.
void* Allocate(std::size_t size) {
    if (g_nAllocationsLeft == 0) {
        g_nAllocationsLeft = -1;
        g_bAllocationFailed = true;
        throw std::bad_alloc();
    }
    if (g_nAllocationsLeft > 0) --g_nAllocationsLeft;
    // malloc(0) may return null, which would look like exhausted memory; operator new must return
    // a pointer for size 0 too.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Only the effective set is lowered. The permitted set keeps the bits, without which the
// destructor could not raise them again. For an ordinary user there is nothing to lower and
// m_bLowered stays false.
PermissionsEnforced::PermissionsEnforced() {
    __user_cap_data_struct data[2]{};
    if (!GetCapabilities(data) || (data[0].effective & kOverrides) == 0) return;
    data[0].effective &= ~kOverrides;
    m_bLowered = SetCapabilities(data);
}

PermissionsEnforced::~PermissionsEnforced() {
    __user_cap_data_struct data[2]{};
    // Reads the sets anew instead of keeping a copy, so that other capability changes made
    // meanwhile survive.
    if (!m_bLowered || !GetCapabilities(data)) return;
    data[0].effective |= kOverrides;
    SetCapabilities(data);
}

FailingAllocation::FailingAllocation(long nSucceeding) {
    g_bAllocationFailed = false;
    g_nAllocationsLeft = nSucceeding;
}

// Disarms a failure that was not reached, which would otherwise strike later code.
FailingAllocation::~FailingAllocation() { g_nAllocationsLeft = -1; }

bool FailingAllocation::Failed() const { return g_bAllocationFailed; }

// The test program's allocation functions, so that FailingAllocation can make one fail.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// This form may not throw: the armed failure becomes a null pointer.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
// Each form of delete frees with std::free, because Allocate takes its memory from std::malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

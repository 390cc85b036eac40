#include "LargestAllocation.h"

#include <cstdlib>
#include <new>

namespace {

bool g_bRecording = false;
size_t g_nLargest = 0;

void* Allocate(size_t nBytes) {
    if (g_bRecording && nBytes > g_nLargest) g_nLargest = nBytes;
    if (void* p = std::malloc(nBytes ? nBytes : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Replacements of the global allocation functions; delete must match new's malloc, or the
// address sanitizer reports a mismatch.
void* operator new(size_t nBytes) { return Allocate(nBytes); }
void* operator new[](size_t nBytes) { return Allocate(nBytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
// The nothrow forms too (SimpleIni allocates with them), for the same reason.
void* operator new(size_t nBytes, const std::nothrow_t&) noexcept {
    try {
        return Allocate(nBytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t nBytes, const std::nothrow_t& tag) noexcept {
    return operator new(nBytes, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

LargestAllocation::LargestAllocation() {
    g_nLargest = 0;
    g_bRecording = true;
}

LargestAllocation::~LargestAllocation() { g_bRecording = false; }

size_t LargestAllocation::Bytes() const { return g_nLargest; }

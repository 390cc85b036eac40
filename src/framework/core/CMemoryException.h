#pragma once

#include <new>

// Out of memory. Derives from std::bad_alloc so that one handler for std::bad_alloc catches
// both this and the standard library's own allocation failures.
class CMemoryException : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "out of memory"; }
};

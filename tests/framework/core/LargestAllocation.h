#pragma once

#include <cstddef>

// Records the largest single request to operator new while an object of this class lives, so
// a test can show that damaged input never makes the code ask for a huge block. The test binary
// replaces the global operator new and delete for this (LargestAllocation.cpp).
class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    size_t Bytes() const;
};

#pragma once

#include "framework/core/Types.h"

// Access to the program's string table (src/resources/StringResources.cpp).
class StringTable {
public:
    // The text of string nID, or nullptr when no text has that number. The pointer lives as
    // long as the program.
    static const char* Find(UINT nID);

    // Test seam: how many lookups Find has served since the program started.
    static long TEST_LookupCount();
};

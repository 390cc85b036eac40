#pragma once

#include <span>

#include "framework/core/Types.h"

// One text of a string table under its number.
struct StringResource {
    UINT nID;
    const char* pszText;
};

// Access to the program's string table, which the program hands over once at start-up; the
// framework has no texts of its own.
class StringTable {
public:
    // Makes table the string table. REQUIRES: table sorted by number and alive as long as the
    // program. Before the first call Find finds nothing.
    static void Install(std::span<const StringResource> table);

    // The text of string nID, or nullptr when no text has that number. The pointer lives as
    // long as the table.
    static const char* Find(UINT nID);

    // Test seam: how many lookups Find has served since the program started.
    static long TEST_LookupCount();
};

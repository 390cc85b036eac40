#pragma once

#include <span>

#include "framework/core/Types.h"

// One text of the string table under its number.
struct StringResource {
    UINT nID;
    const char* pszText;
};

// The whole string table, sorted by number.
std::span<const StringResource> StringResources();

#pragma once

#include <span>

#include "framework/core/Types.h"

// The accelerator-table format: the program's tables live in src/resources.

// One key of an accelerator table and the command it sends.
struct AcceleratorResource {
    const char* pszKey;  // "Ctrl+N", "Shift+Del", "F1": modifiers, "+", then the key's name
    UINT nID;
};

// The keys of one resource set.
struct AcceleratorTable {
    UINT nID;
    std::span<const AcceleratorResource> keys;
};

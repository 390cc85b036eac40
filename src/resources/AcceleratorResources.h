#pragma once

#include <span>

#include "framework/core/Types.h"

// One key of an accelerator table and the command it sends.
struct AcceleratorResource {
    const char* pszKey;  // "Ctrl+N", "Shift+Del", "F1": modifiers, "+", then the key's name
    UINT nID;
};

// Accelerator table nID; empty when there is none.
std::span<const AcceleratorResource> FindAcceleratorTable(UINT nID);

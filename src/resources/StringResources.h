#pragma once

#include <span>

#include "framework/core/StringTable.h"

// The program's string table, sorted by number, for StringTable::Install.
std::span<const StringResource> StringResources();

#pragma once

#include <string_view>

// Whether the word is a keyword of C++20, the alternative tokens ("and", "bitor", "not_eq", ...)
// included, which no class may be named. Case counts ("Class" is no keyword). Words that are
// special only in some places ("override", "final", "import", "module") are identifiers and not
// keywords.
bool IsCppKeyword(std::string_view word);

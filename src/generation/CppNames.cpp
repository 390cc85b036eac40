/*
 * Accepts or rejects one name; testing for emptiness first keeps front() valid.
 */
#include "generation/CppNames.h"

#include <algorithm>

#include "generation/CppKeywords.h"

bool IsClassName(std::string_view name) {
    return !name.empty() && !IsAsciiDigit(name.front()) && std::ranges::all_of(name, IsNameChar) &&
           !IsCppKeyword(name);
}

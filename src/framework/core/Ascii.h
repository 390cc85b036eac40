#pragma once

#include <algorithm>
#include <string_view>

// ASCII letters and digits, whatever the locale: identifiers, drive letters, answers and names
// that compare without their letters' case.

constexpr bool IsAsciiLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

constexpr bool IsAsciiDigit(char ch) { return ch >= '0' && ch <= '9'; }

// ch with an ASCII capital letter made small; any other byte as it is.
constexpr char AsciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// ch with an ASCII small letter made capital; any other byte as it is.
constexpr char AsciiUpper(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// Whether a and b hold the same bytes when the case of ASCII letters does not count.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

#pragma once

#include <string>
#include <string_view>

// UTF-8, as the program holds its texts, and UTF-16, as Windows' W functions take them.
std::string Utf8FromWide(std::wstring_view wide);
// Bytes that are no UTF-8 become U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);

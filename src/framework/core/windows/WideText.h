#pragma once

#include <string>
#include <string_view>

// UTF-8, as the program holds its texts, and UTF-16, as Windows' W functions take them.
std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);

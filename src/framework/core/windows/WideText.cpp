/*
 * Converts text between UTF-8 and UTF-16 by calling the same Windows function twice: the first
 * call, without a buffer, returns the size needed, and the second fills a string of that size.
 */
#include "framework/core/windows/WideText.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>

std::string Utf8FromWide(std::wstring_view wide) {
    // Windows treats a length of 0 as an error, so empty text returns early.
    if (wide.empty()) return {};
    const int nWide = static_cast<int>(wide.size());
    const int nBytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(nBytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, utf8.data(), nBytes, nullptr, nullptr);
    return utf8;
}

std::wstring WideFromUtf8(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int nBytes = static_cast<int>(utf8.size());
    const int nWide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), nBytes, nullptr, 0);
    std::wstring wide(static_cast<size_t>(nWide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), nBytes, wide.data(), nWide);
    return wide;
}

#include "framework/core/Platform.h"

// The conversions go through char8_t, which std::filesystem reads and writes as UTF-8 on every
// system; plain char would mean the ANSI code page on Windows.
std::filesystem::path Platform::PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string Platform::Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size());
}

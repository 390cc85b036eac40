#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "framework/core/Platform.h"

namespace fs = std::filesystem;

std::string Platform::ErrorText(int nOsError) { return std::strerror(nOsError); }

bool Platform::IsNotFoundError(int nOsError) { return nOsError == ENOENT; }

bool Platform::IsReservedFileName(std::string_view) { return false; }  // devices live in /dev

bool Platform::LocalTime(std::time_t time, std::tm& local) {
    tzset();  // localtime_r need not look at TZ by itself
    return localtime_r(&time, &local) != nullptr;
}

fs::path Platform::SettingsFolder() {
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    if (pszConfig && fs::path(pszConfig).is_absolute()) return pszConfig;
    const char* pszHome = std::getenv("HOME");
    return fs::path(pszHome ? pszHome : ".") / ".config";
}

void Platform::UseBinaryStandardStreams() {}  // Linux never translates them

bool Platform::IsStandardInputTerminal() { return isatty(STDIN_FILENO) != 0; }

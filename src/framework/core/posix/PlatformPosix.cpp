#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "framework/core/Platform.h"

namespace fs = std::filesystem;

fs::path Platform::SystemPath(std::string_view utf8Path) { return PathFromUtf8(utf8Path); }

fs::path Platform::RealPath(std::string_view utf8Path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(PathFromUtf8(utf8Path), ec);
    const fs::path real = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : real;
}

std::string Platform::PlaceKey(const fs::path& realPath) { return realPath.string(); }

fs::path Platform::RelativePath(const fs::path& path, const fs::path& folder) {
    return path.lexically_relative(folder);
}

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

bool Platform::WriteStandardStream(std::FILE* pStream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), pStream) == text.size() &&
           std::fflush(pStream) == 0;
}

bool Platform::IsStandardInputTerminal() { return isatty(STDIN_FILENO) != 0; }

bool Platform::IsWritableOrAbsent(const std::string& utf8Path) {
    return access(utf8Path.c_str(), W_OK) == 0 || access(utf8Path.c_str(), F_OK) != 0;
}

std::size_t Platform::OpenFileLimit() {
    constexpr std::size_t kDefault = 1024;
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return kDefault;
    if (limit.rlim_cur == RLIM_INFINITY) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(limit.rlim_cur);
}

// The soft limit of 1,024 that most sessions start with stands for select()'s sets, which this
// program does not use; the hard limit is what the system grants it.
void Platform::RaiseOpenFileLimit() {
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Only a block that spans a large page (2 MiB) holds one; the hint is given for the large pages
// wholly inside it, and a failure (a kernel without them) leaves the small pages.
void Platform::PreferLargePages(const char* pBegin, const char* pEnd) {
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const std::uintptr_t first =
        (reinterpret_cast<std::uintptr_t>(pBegin) + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(pEnd) & ~(kLargePage - 1);
    if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

bool Platform::DiscardPages(const char* pBegin, const char* pEnd) {
    const auto nPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first =
        (reinterpret_cast<std::uintptr_t>(pBegin) + nPage - 1) & ~(nPage - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(pEnd) & ~(nPage - 1);
    // Private memory: the pages come back as zeros when touched again. A failure leaves them
    // as they were, which costs only the memory.
    if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    return true;
}

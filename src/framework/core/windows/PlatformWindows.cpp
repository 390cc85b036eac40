#include "framework/core/Ascii.h"
#include "framework/core/Platform.h"
#include "framework/core/windows/WideText.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The system's texts end in a full stop and a line break; the program's messages add their own.
std::wstring_view WithoutEnding(std::wstring_view text) {
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.remove_suffix(1);
    }
    return text;
}

// "COM" or "LPT" with a port number: 1 to 9, or a superscript 1, 2 or 3 in UTF-8.
bool IsNumberedPort(std::string_view name) {
    if (name.size() < 4) return false;
    const std::string_view prefix = name.substr(0, 3);
    if (!EqualsIgnoringAsciiCase(prefix, "COM") && !EqualsIgnoringAsciiCase(prefix, "LPT"))
        return false;
    const std::string_view number = name.substr(3);
    return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncPrefix = L"\\\\";
// The longest path the plain form takes for every call: a folder's limit, MAX_PATH less room
// for an 8.3 file name.
constexpr size_t kLongestPlainPath = MAX_PATH - 13;

// The system's absolute form: "/" made "\", "." and ".." resolved; a "\\?\" or "\\.\" path
// stays as it is.
std::wstring FullPath(const std::wstring& path) {
    if (path.starts_with(kLongPrefix) || path.starts_with(kDevicePrefix)) return path;
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (n == 0) return path;
        if (n < full.size()) {
            full.resize(n);
            return full;
        }
        full.resize(n);
    }
}

std::wstring LongForm(const std::wstring& full) {
    if (full.size() <= kLongestPlainPath || full.starts_with(kLongPrefix) ||
        full.starts_with(kDevicePrefix)) {
        return full;
    }
    if (full.starts_with(kUncPrefix)) return std::wstring(kLongUncPrefix) + full.substr(2);
    return std::wstring(kLongPrefix) + full;
}

std::wstring PlainForm(const std::wstring& path) {
    if (path.starts_with(kLongUncPrefix)) {
        return std::wstring(kUncPrefix) + path.substr(kLongUncPrefix.size());
    }
    if (path.starts_with(kLongPrefix)) return path.substr(kLongPrefix.size());
    return path;
}

// The path of an existing file or folder as the system has it, links followed; nothing for one
// that cannot be opened.
std::optional<std::wstring> FinalPath(const std::wstring& full) {
    const HANDLE hFile = CreateFileW(LongForm(full).c_str(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) return std::nullopt;
    std::wstring final(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(hFile, final.data(), static_cast<DWORD>(final.size()), 0);
    if (n >= final.size()) {
        final.resize(n);
        n = GetFinalPathNameByHandleW(hFile, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    CloseHandle(hFile);
    if (n == 0 || n >= final.size()) return std::nullopt;
    final.resize(n);
    return PlainForm(final);
}

bool SameName(const fs::path& a, const fs::path& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;
constexpr std::int64_t kFileTimeTicksPerSecond = 10000000;

int DayOfYear(const SYSTEMTIME& time) {
    static constexpr int kDaysBeforeMonth[] = {0,   31,  59,  90,  120, 151,
                                               181, 212, 243, 273, 304, 334};
    const int year = time.wYear;
    const bool bLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDaysBeforeMonth[time.wMonth - 1] + time.wDay - 1 + (bLeap && time.wMonth > 2 ? 1 : 0);
}

}  // namespace

fs::path Platform::SystemPath(std::string_view utf8Path) {
    return LongForm(FullPath(PathFromUtf8(utf8Path).wstring()));
}

// The deepest part of the path that exists, as the system has it, and the rest as given.
fs::path Platform::RealPath(std::string_view utf8Path) {
    const fs::path full = PlainForm(FullPath(PathFromUtf8(utf8Path).wstring()));
    fs::path existing = full;
    fs::path rest;
    while (existing.has_relative_path()) {
        if (const std::optional<std::wstring> final = FinalPath(existing.wstring())) {
            return rest.empty() ? fs::path(*final) : (fs::path(*final) / rest).lexically_normal();
        }
        rest = rest.empty() ? existing.filename() : existing.filename() / rest;
        existing = existing.parent_path();
    }
    return full;
}

// Upper case as the file system compares names (CompareStringOrdinal, SameName).
std::string Platform::PlaceKey(const fs::path& realPath) {
    const std::wstring name = realPath.wstring();
    std::wstring key(name.size(), L'\0');
    if (!name.empty() && LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.c_str(),
                                       static_cast<int>(name.size()), key.data(),
                                       static_cast<int>(key.size()), nullptr, nullptr, 0) == 0) {
        key = name;
    }
    return Utf8FromPath(key);
}

fs::path Platform::RelativePath(const fs::path& path, const fs::path& folder) {
    if (!SameName(path.root_name(), folder.root_name()) ||
        path.has_root_directory() != folder.has_root_directory()) {
        return {};
    }
    auto [p, f] = std::mismatch(path.begin(), path.end(), folder.begin(), folder.end(), SameName);
    fs::path relative;
    for (; f != folder.end(); ++f) {
        if (!f->empty() && *f != ".") relative /= "..";
    }
    for (; p != path.end(); ++p) relative /= *p;
    return relative.empty() ? fs::path(".") : relative;
}

std::string Platform::ErrorText(int nOsError) {
    wchar_t* pszText = nullptr;
    const DWORD nLength = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(nOsError), 0, reinterpret_cast<wchar_t*>(&pszText), 0, nullptr);
    std::string text = nLength > 0 ? Utf8FromWide(WithoutEnding({pszText, nLength})) : "";
    LocalFree(pszText);
    return text.empty() ? "error " + std::to_string(nOsError) : text;
}

bool Platform::IsNotFoundError(int nOsError) {
    return nOsError == ERROR_FILE_NOT_FOUND || nOsError == ERROR_PATH_NOT_FOUND;
}

// Windows takes the device whatever follows the name's first dot, and drops the blanks the
// name ends in; the last part starts after the last separator or drive colon.
bool Platform::IsReservedFileName(std::string_view utf8Path) {
    std::string_view name = utf8Path.substr(utf8Path.find_last_of("\\/:") + 1);
    name = name.substr(0, name.find('.'));
    while (name.ends_with(' ')) name.remove_suffix(1);
    static constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL"};
    return IsNumberedPort(name) ||
           std::any_of(std::begin(kDevices), std::end(kDevices), [&](std::string_view device) {
               return EqualsIgnoringAsciiCase(name, device);
           });
}

// The C run time reads TZ in its own form only and ignores the zone Windows is set to; the
// system's calls apply that zone and its daylight-saving rules.
bool Platform::LocalTime(std::time_t time, std::tm& local) {
    if (time < 0) return false;
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(time) + kSecondsFrom1601To1970) * kFileTimeTicksPerSecond;
    const FILETIME fileTime{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME inZone{};
    if (!FileTimeToSystemTime(&fileTime, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &inZone)) {
        return false;
    }
    local = std::tm{};
    local.tm_year = inZone.wYear - 1900;
    local.tm_mon = inZone.wMonth - 1;
    local.tm_mday = inZone.wDay;
    local.tm_hour = inZone.wHour;
    local.tm_min = inZone.wMinute;
    local.tm_sec = inZone.wSecond;
    local.tm_wday = inZone.wDayOfWeek;
    local.tm_yday = DayOfYear(inZone);
    local.tm_isdst = -1;
    return true;
}

fs::path Platform::SettingsFolder() {
    const wchar_t* pszAppData = _wgetenv(L"APPDATA");
    if (pszAppData && fs::path(pszAppData).is_absolute()) return pszAppData;
    return ".";
}

void Platform::UseBinaryStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

// The console's own call: the C run time would pass the bytes through the console's code page.
bool Platform::WriteStandardStream(std::FILE* pStream, std::string_view text) {
    const auto hStream = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pStream)));
    DWORD mode = 0;
    if (!GetConsoleMode(hStream, &mode)) {
        return std::fwrite(text.data(), 1, text.size(), pStream) == text.size() &&
               std::fflush(pStream) == 0;
    }
    std::fflush(pStream);
    std::wstring wide;
    for (const wchar_t ch : WideFromUtf8(text)) {
        if (ch == L'\n' && !wide.ends_with(L'\r')) wide += L'\r';
        wide += ch;
    }
    for (std::wstring_view rest = wide; !rest.empty();) {
        DWORD nWritten = 0;
        if (!WriteConsoleW(hStream, rest.data(), static_cast<DWORD>(rest.size()), &nWritten,
                           nullptr) ||
            nWritten == 0) {
            errno = EIO;
            return false;
        }
        rest.remove_prefix(nWritten);
    }
    return true;
}

bool Platform::IsStandardInputTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool Platform::IsWritableOrAbsent(const std::string& utf8Path) {
    const DWORD attributes = GetFileAttributesW(PathFromUtf8(utf8Path).c_str());
    return attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY);
}

std::size_t Platform::OpenFileLimit() { return 1024; }

void Platform::RaiseOpenFileLimit() {}

// The heap's pages stay: Windows trims a working set of its own when memory is short.
bool Platform::DiscardPages(const char*, const char*) { return false; }

void Platform::PreferLargePages(const char*, const char*) {}

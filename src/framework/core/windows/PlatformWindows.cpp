#include "framework/core/Platform.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int nWide = static_cast<int>(wide.size());
    const int nBytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(nBytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), nWide, utf8.data(), nBytes, nullptr, nullptr);
    return utf8;
}

// The system's texts end in a full stop and a line break; the program's messages add their own.
std::wstring_view WithoutEnding(std::wstring_view text) {
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsAsciiInAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "COM" or "LPT" with a port number: 1 to 9, or a superscript 1, 2 or 3 in UTF-8.
bool IsNumberedPort(std::string_view name) {
    if (name.size() < 4) return false;
    const std::string_view prefix = name.substr(0, 3);
    if (!EqualsAsciiInAnyCase(prefix, "COM") && !EqualsAsciiInAnyCase(prefix, "LPT")) return false;
    const std::string_view number = name.substr(3);
    return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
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
           std::any_of(std::begin(kDevices), std::end(kDevices),
                       [&](std::string_view device) { return EqualsAsciiInAnyCase(name, device); });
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

bool Platform::IsStandardInputTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

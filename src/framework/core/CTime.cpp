/*
 * Takes the time from SOURCE_DATE_EPOCH or else the system clock, and renders it with strftime in
 * a buffer that doubles until the text fits.
 */
#include "framework/core/CTime.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "framework/core/Platform.h"

namespace {

// SOURCE_DATE_EPOCH as the reproducible-builds convention defines it: decimal digits only.
bool ReadSourceDateEpoch(std::time_t& time) {
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (!value || *value == '\0') return false;
    for (const char* p = value; *p; ++p) {
        // strtoull alone would also accept leading spaces and a sign, and would wrap "-1" to a
        // huge number.
        if (*p < '0' || *p > '9') return false;
    }
    // strtoull sets errno on overflow but does not clear it on success.
    errno = 0;
    const unsigned long long seconds = std::strtoull(value, nullptr, 10);
    if (errno == ERANGE) return false;
    time = static_cast<std::time_t>(seconds);
    // The comparison rejects values cut by a narrower time_t, the sign test those that wrapped to
    // negative. time is already overwritten on failure, so the caller must set it again.
    return static_cast<unsigned long long>(time) == seconds && time >= 0;
}

}  // namespace

CTime CTime::GetCurrentTime() {
    std::time_t time = 0;
    if (!ReadSourceDateEpoch(time)) time = std::time(nullptr);
    return CTime(time);
}

CString CTime::Format(const char* pszFormat) const {
    std::tm local{};
    if (!Platform::LocalTime(m_time, local)) return CString();
    // strftime cannot tell a full buffer from an empty result; grow until the text fits.
    for (size_t size = 64; size <= 4096; size *= 2) {
        std::string buffer(size, '\0');
        const size_t length = std::strftime(buffer.data(), buffer.size(), pszFormat, &local);
        if (length > 0 || *pszFormat == '\0') {
            buffer.resize(length);
            return CString(std::move(buffer));
        }
    }
    // Also reached by a non-empty format whose result is empty.
    return CString();
}

#pragma once

#include <ctime>

#include "framework/core/CString.h"

// A point in time, in whole seconds since the epoch.
class CTime {
public:
    explicit CTime(std::time_t time) : m_time(time) {}

    // The current time. When SOURCE_DATE_EPOCH holds a whole number of seconds, that number
    // stands in for the clock, so that generated files are reproducible; any other value of
    // it is ignored.
    static CTime GetCurrentTime();

    // The time in the local time zone (Platform::LocalTime), formatted with strftime conversions.
    CString Format(const char* pszFormat) const;

    std::time_t GetTime() const { return m_time; }

private:
    std::time_t m_time;
};

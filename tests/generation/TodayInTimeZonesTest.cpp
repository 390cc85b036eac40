// <Today> in the local time zone, TZ set inside the running program: Linux only, since on
// Windows the zone is the system's.
#include <gtest/gtest.h>

#include "framework/core/CTime.h"
#include "generation/PlaceholderValues.h"
#include "support/ScopedEnv.h"

namespace {

TEST(PlaceholderValuesTest, TodayIsDayMonthYearHourMinuteInLocalTime) {
    {
        ScopedEnv zone("TZ", "UTC");
        EXPECT_EQ(TodayValue(CTime(826034820)).str(), "05/03/1996 14:07");
    }
    ScopedEnv zone("TZ", "CET-1");
    EXPECT_EQ(TodayValue(CTime(826034820)).str(), "05/03/1996 15:07");
}

}  // namespace

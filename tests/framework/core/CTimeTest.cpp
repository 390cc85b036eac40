#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "framework/core/CTime.h"

namespace {

class CTimeTest : public testing::Test {
protected:
    void SetUp() override { setenv("TZ", "UTC", 1); }
    void TearDown() override {
        unsetenv("SOURCE_DATE_EPOCH");
        unsetenv("TZ");
    }
};

TEST_F(CTimeTest, SourceDateEpochIsTheCurrentTime) {
    setenv("SOURCE_DATE_EPOCH", "826034820", 1);
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 826034820);
}

TEST_F(CTimeTest, MalformedSourceDateEpochFallsBackToTheClock) {
    for (const char* value : {"", "12ab", "-5", " 7", "99999999999999999999999"}) {
        setenv("SOURCE_DATE_EPOCH", value, 1);
        const std::time_t before = std::time(nullptr);
        const std::time_t now = CTime::GetCurrentTime().GetTime();
        EXPECT_GE(now, before) << "SOURCE_DATE_EPOCH=" << value;
        EXPECT_LE(now, std::time(nullptr)) << "SOURCE_DATE_EPOCH=" << value;
    }
}

TEST_F(CTimeTest, FormatsInTheLocalTimeZone) {
    const CTime time(826034820);
    EXPECT_EQ(time.Format("%d/%m/%Y %H:%M").str(), "05/03/1996 14:07");
    setenv("TZ", "EST5", 1);
    EXPECT_EQ(time.Format("%d/%m/%Y %H:%M").str(), "05/03/1996 09:07");
    EXPECT_EQ(time.Format("").str(), "");
    EXPECT_EQ(time.Format("%Y").str(), "1996");
}

}  // namespace

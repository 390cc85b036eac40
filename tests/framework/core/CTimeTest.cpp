/*
 * Checks that the current time can be fixed through SOURCE_DATE_EPOCH, and that an unusable value
 * is ignored. Environment variables belong to the whole process, so the fixture clears them after
 * each test.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "framework/core/CTime.h"
#include "support/ScopedEnv.h"

namespace {

class CTimeTest : public testing::Test {
protected:
    void SetUp() override { SetEnvironment("TZ", "UTC"); }
    void TearDown() override {
        SetEnvironment("SOURCE_DATE_EPOCH", nullptr);
        SetEnvironment("TZ", nullptr);
    }
};

TEST_F(CTimeTest, SourceDateEpochIsTheCurrentTime) {
    SetEnvironment("SOURCE_DATE_EPOCH", "826034820");
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 826034820);
}

TEST_F(CTimeTest, MalformedSourceDateEpochFallsBackToTheClock) {
    for (const char* value : {"", "12ab", "-5", " 7", "99999999999999999999999"}) {
        SetEnvironment("SOURCE_DATE_EPOCH", value);
        // The clock is read before and after the call, so the result can be bounded without
        // knowing the exact second.
        const std::time_t before = std::time(nullptr);
        const std::time_t now = CTime::GetCurrentTime().GetTime();
        EXPECT_GE(now, before) << "SOURCE_DATE_EPOCH=" << value;
        EXPECT_LE(now, std::time(nullptr)) << "SOURCE_DATE_EPOCH=" << value;
    }
}

}  // namespace

// What the Linux platform part decides: the settings folder from XDG_CONFIG_HOME, local time
// from TZ set inside the running program (on Windows the zone is the system's), the open-file
// limit raised to the hard limit.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "framework/core/CTime.h"
#include "framework/core/Platform.h"
#include "framework/core/Profile.h"
#include "support/ScopedEnv.h"

namespace {

TEST(PlatformPosixTest, SettingsPathFollowsXdgConfigHome) {
    ScopedEnv home("HOME", "/home/ann");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
        EXPECT_EQ(Profile::DefaultPath(), "/tmp/cfg/quillmark/quillmark.ini");
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");
        EXPECT_EQ(Profile::DefaultPath(), "/home/ann/.config/quillmark/quillmark.ini");
    }
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(Profile::DefaultPath(), "/home/ann/.config/quillmark/quillmark.ini");
}

TEST(PlatformPosixTest, LocalTimeFollowsTz) {
    ScopedEnv zone("TZ", "UTC");
    const CTime time(826034820);
    EXPECT_EQ(time.Format("%d/%m/%Y %H:%M").str(), "05/03/1996 14:07");
    {
        ScopedEnv eastern("TZ", "EST5");
        EXPECT_EQ(time.Format("%d/%m/%Y %H:%M").str(), "05/03/1996 09:07");
    }
    EXPECT_EQ(time.Format("").str(), "");
    EXPECT_EQ(time.Format("%Y").str(), "1996");
}

TEST(PlatformPosixTest, OpenFileLimitIsRaisedToTheHardLimit) {
    struct rlimit original {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max != RLIM_INFINITY && original.rlim_max <= 64) GTEST_SKIP();
    struct rlimit lowered = original;
    lowered.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    ASSERT_EQ(Platform::OpenFileLimit(), 64u);
    Platform::RaiseOpenFileLimit();
    struct rlimit raised {};
    getrlimit(RLIMIT_NOFILE, &raised);
    setrlimit(RLIMIT_NOFILE, &original);
    EXPECT_EQ(raised.rlim_cur, original.rlim_max);
    EXPECT_EQ(raised.rlim_max, original.rlim_max);
}

}  // namespace

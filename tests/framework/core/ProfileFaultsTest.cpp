// The settings file where Linux can make it go wrong: a FIFO in its place, a disk that takes no
// more (a file size limit stands in for a full disk: both refuse the bytes a write adds).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "framework/core/Profile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// A FIFO holds no settings, and writes to it would reach whatever reads it, or nobody: it is
// set aside as a damaged file is, and a settings file takes its place.
TEST(ProfileFaultsTest, FifoIsSetAsideAsADamagedFileIs) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    Profile profile(path);
    EXPECT_TRUE(profile.WasDamaged());
    EXPECT_EQ(profile.SetDamagedFileAside(), path + ".damaged");
    EXPECT_TRUE(fs::is_fifo(path + ".damaged"));
    ASSERT_TRUE(profile.WriteProfileInt("window", "top", 5));
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(Profile(path).GetProfileInt("window", "top", 0), 5);
}

// On a full disk the good lines of a damaged file cannot be written: the file stays as it was,
// neither set aside nor cut, until a write can replace it.
TEST(ProfileFaultsTest, DamagedFileOnAFullDiskStaysWhole) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    const std::string damaged = "[Recent File List]\nFile1=/a\n[window]\nlft=1\nnot a setting\n";
    WriteFileBytes(path, damaged);
    Profile profile(path);
    ASSERT_TRUE(profile.WasDamaged());
    {
        const FileSizeLimit full(0);
        ASSERT_TRUE(full.IsActive());
        EXPECT_EQ(profile.SetDamagedFileAside(), "");
        EXPECT_FALSE(profile.WriteProfileInt("window", "top", 5));
        EXPECT_FALSE(profile.DeleteProfileSection("Recent File List"));
    }
    EXPECT_EQ(ReadFileBytes(path), damaged);
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "nothing set aside, nothing left";
    ASSERT_TRUE(profile.WriteProfileInt("window", "top", 5));
    EXPECT_EQ(ReadFileBytes(path + ".damaged"), damaged);
    EXPECT_EQ(Profile(path).GetProfileInt("window", "lft", 0), 1);
}

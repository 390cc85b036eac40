#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CFileException.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

}  // namespace

TEST(AtomicFileWriterTest, ReplacesTheTargetOnlyOnCommit) {
    TempDir dir;
    const std::string target = dir.File("out.h");
    WriteFileBytes(target, "old");
    {
        AtomicFileWriter writer(target.c_str());
        writer.Write("new text");
        EXPECT_EQ(ReadFileBytes(target), "old");
        writer.Commit();
    }
    EXPECT_EQ(ReadFileBytes(target), "new text");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(AtomicFileWriterTest, AbandonedWriterLeavesTargetAndNoTemporary) {
    TempDir dir;
    const std::string target = dir.File("out.h");
    WriteFileBytes(target, "old");
    {
        AtomicFileWriter writer(target.c_str());
        writer.Write("half");
    }
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(AtomicFileWriterTest, KeepsPermissionsAndFollowsLinks) {
    TempDir dir;
    const std::string real = dir.File("real.h");
    const std::string link = dir.File("link.h");
    WriteFileBytes(real, "old");
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    fs::create_symlink("real.h", link);

    AtomicFileWriter writer(link.c_str());
    writer.Write("new");
    writer.Commit();

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "new");
    struct stat st {};
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFileWriterTest, MissingFolderThrowsWithThePath) {
    TempDir dir;
    const std::string target = dir.File("missing/out.h");
    try {
        AtomicFileWriter writer(target.c_str());
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.GetPath(), target.c_str());
        EXPECT_EQ(e.GetOsError(), ENOENT);
    }
}

TEST(AtomicFileWriterTest, DirectoryTargetFailsOnCommitAndStays) {
    TempDir dir;
    const std::string target = dir.File("folder");
    fs::create_directory(target);
    AtomicFileWriter writer(target.c_str());
    writer.Write("text");
    EXPECT_THROW(writer.Commit(), CFileException);
    EXPECT_TRUE(fs::is_directory(target));
}

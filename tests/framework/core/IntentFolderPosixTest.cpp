// A record completed in a real folder: a name a killed commit left empty gets its old file
// back, but only while nothing else has come there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/core/posix/IntentFolderPosix.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Uses lstat, so a symbolic link reports its own inode and not its target's. 0 means that nothing
// is at the name.
std::uint64_t InodeAt(const std::string& strPath) {
    struct stat st {};
    return lstat(strPath.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(IntentFolderPosixTest, EmptiedNameGetsItsOldFileBackUnlessTaken) {
    for (const bool bTaken : {false, true}) {
        SCOPED_TRACE(bTaken ? "a link of the user's at the name" : "nothing at the name");
        TempDir dir;
        WriteFileBytes(dir.File(".qmoldheadr"), "old h");
        WriteFileBytes(dir.File(".qmnewheadr"), "new h");
        // The link's target does not exist, so a check that followed links would take the name for
        // free and overwrite the link.
        if (bTaken) fs::create_symlink("elsewhere", dir.File("Shape.h"));
        // The ids are read from the files just written, so the record matches what is on disk.
        // Shape.h itself is absent or foreign: the old file sits under its kept name, the new one
        // under its temporary name.
        const IntentEntry entry{.kind = IntentEntry::Kind::kRename,
                                .strName = "Shape.h",
                                .strTemporary = ".qmnewheadr",
                                .strKept = ".qmoldheadr",
                                .nOldId = InodeAt(dir.File(".qmoldheadr")),
                                .nNewId = InodeAt(dir.File(".qmnewheadr"))};
        const int nFolder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(nFolder, 0);
        // The descriptor stays the caller's, which closes it afterwards.
        CompleteIntentIn(nFolder, {entry});
        close(nFolder);
        if (bTaken) {
            EXPECT_EQ(fs::read_symlink(dir.File("Shape.h")), "elsewhere");
            EXPECT_EQ(ReadFileBytes(dir.File(".qmoldheadr")), "old h");
        } else {
            EXPECT_EQ(ReadFileBytes(dir.File("Shape.h")), "old h");
            EXPECT_FALSE(fs::exists(dir.File(".qmoldheadr")));
        }
    }
}

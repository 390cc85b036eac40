/*
 * Runs SplitPath over a table of paths and compares the drive, folder, name and extension it
 * returns with the expected parts.
 */
#include <gtest/gtest.h>

#include "framework/core/SplitPath.h"

namespace {

struct SplitCase {
    const char* pszPath;
    const char* pszDrive;
    const char* pszDir;
    const char* pszFName;
    const char* pszExt;
};

// Only the last dot of the file name starts the extension: "Shape.old.cpp" gives "Shape.old" and
// ".cpp", and the dot in "dir.d/" does not count. A digit is no drive letter, so "1:" stays in the
// name.
const SplitCase kCases[] = {
    {"C:\\work\\Shape.cpp", "C:", "\\work\\", "Shape", ".cpp"},
    {"z:Shape.cpp", "z:", "", "Shape", ".cpp"},
    {"out/sub\\Shape.old.cpp", "", "out/sub\\", "Shape.old", ".cpp"},
    {"/abs/Shape", "", "/abs/", "Shape", ""},
    {"dir.d/Shape", "", "dir.d/", "Shape", ""},
    {"dir/.cpp", "", "dir/", "", ".cpp"},
    {"Shape.", "", "", "Shape", "."},
    {"1:Shape.cpp", "", "", "1:Shape", ".cpp"},
    {"C:", "C:", "", "", ""},
    {"", "", "", "", ""},
};

TEST(SplitPathTest, SplitsIntoDriveDirNameAndExtension) {
    for (const SplitCase& c : kCases) {
        const PathParts parts = SplitPath(c.pszPath);
        EXPECT_EQ(parts.strDrive.str(), c.pszDrive) << c.pszPath;
        EXPECT_EQ(parts.strDir.str(), c.pszDir) << c.pszPath;
        EXPECT_EQ(parts.strFName.str(), c.pszFName) << c.pszPath;
        EXPECT_EQ(parts.strExt.str(), c.pszExt) << c.pszPath;
        // Joined again, the parts must give the path unchanged, separators included.
        EXPECT_EQ((parts.strDrive + parts.strDir + parts.strFName + parts.strExt).str(), c.pszPath);
    }
}

}  // namespace

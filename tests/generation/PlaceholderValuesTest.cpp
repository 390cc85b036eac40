/*
 * Checks the values put in for the file name and version placeholders. The file name cases add
 * ".cpp" to what was typed, then expect directory, drive and that extension to be gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/CTime.h"
#include "generation/PlaceholderValues.h"

namespace {

struct FileNameCase {
    const char* pszFileName;  // as typed; the run appends ".cpp"
    const char* pszExpected;
};

const FileNameCase kFileNameCases[] = {
    {"Shape", "Shape"},
    {"C:\\work\\Shape", "Shape"},
    {"C:Shape", "Shape"},
    {"out/Shape", "Shape"},
    {"/home/me/src\\Shape", "Shape"},
    {"Shape.old", "Shape.old"},
    {"my.dir/Shape.old.v2", "Shape.old.v2"},
    {"C:\\work\\", ""},
    {"out/", ""},
    {"", ""},
    {"1:Shape", "1:Shape"},  // a drive is a letter and a colon
    {"\xC3\x84:Shape", "\xC3\x84:Shape"},
};

// Only the added extension goes: "Shape.old" becomes "Shape.old.cpp" and gives "Shape.old". A name
// ending in a separator leaves just ".cpp" after it, hence the empty value.
TEST(PlaceholderValuesTest, FileNameIsTheLastPartOfTheTypedName) {
    for (const FileNameCase& c : kFileNameCases) {
        EXPECT_EQ(FileNameValue(CString(c.pszFileName) + ".cpp").str(), c.pszExpected)
            << "file name " << c.pszFileName;
    }
}

// The limit applies to what remains: 300 bytes are cut to 255, while exactly 255 stay whole, with
// directory and extension not counted.
TEST(PlaceholderValuesTest, FileNameIsCutTo255Bytes) {
    const std::string name(300, 'n');
    EXPECT_EQ(FileNameValue(CString("dir/" + name + ".cpp")).str(), name.substr(0, 255));
    const std::string exact(255, 'e');
    EXPECT_EQ(FileNameValue(CString(exact + ".cpp")).str(), exact);
}

TEST(PlaceholderValuesTest, VersionIsString61220) { EXPECT_EQ(VersionValue().str(), "2.0.000"); }

}  // namespace

/*
 * Checks how Profile keeps settings in an INI-style file, using real files in a temporary folder.
 * A typical test seeds the file or leaves it absent, builds a Profile on its path, reads and
 * writes through it, then compares the raw bytes or asks a fresh Profile, so that the answer comes
 * from disk and not from memory. Damage is reported before anything is written, and the file stays
 * untouched until a write or SetDamagedFileAside moves it to a ".damaged" name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/core/Profile.h"
#include "support/SystemTexts.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A settings file's text with the line ends the system gives it.
std::string SettingsText(const std::string& strLfText) {
    std::string text;
    // Meant for files Profile has written. Bytes a test seeded itself are compared raw, since a
    // file that was only read or moved keeps its own line ends.
    for (const char ch : strLfText)
        text += ch == '\n' ? std::string(kSystemLineEnd) : std::string(1, ch);
    return text;
}

}  // namespace

TEST(ProfileTest, MissingFileGivesDefaultsAndFirstWriteCreatesFolderAndFile) {
    TempDir dir;
    // Nothing makes the "quillmark" folder beforehand, so the first write has to create it along
    // with the file.
    const std::string path = dir.File("quillmark/quillmark.ini");
    Profile profile(path);
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), CString(""));
    EXPECT_EQ(profile.GetProfileInt("window", "lft", 17), 17);
    // A file that does not exist counts as a fresh start, not as damage, so nothing would be set
    // aside.
    EXPECT_FALSE(profile.WasDamaged());

    ASSERT_TRUE(profile.WriteProfileInt("window", "lft", -8));
    ASSERT_TRUE(profile.WriteProfileString("Recent File List", "File1", "/docs/house style"));
    // Searches for the section instead of comparing the whole file, because the second write added
    // another section and their order is not part of this check.
    EXPECT_NE(ReadFileBytes(path).find(SettingsText("[window]\nlft=-8\n")), std::string::npos);

    const Profile reread(path);
    EXPECT_EQ(reread.GetProfileInt("window", "lft", 0), -8);
    EXPECT_EQ(reread.GetProfileString("Recent File List", "File1"), CString("/docs/house style"));
}

TEST(ProfileTest, NamesIgnoreCaseAndValuesKeepTheirBlanks) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    Profile profile(path);
    // Written as "Window"/"LFT" and read as "window"/"lft". The two leading blanks and the
    // trailing one must survive the trip through the file.
    ASSERT_TRUE(profile.WriteProfileString("Window", "LFT", "  padded value "));
    const Profile reread(path);
    EXPECT_EQ(reread.GetProfileString("window", "lft"), CString("  padded value "));
}

TEST(ProfileTest, GetProfileIntReadsTheLeadingNumber) {
    // Digits are read up to the first other character, so "12abc" gives 12, while "abc" has no
    // number and gives the default 99. "99999999999" does not fit a 32-bit int and also gives the
    // default, not a clipped value. The lowest int still fits; it is spelled -2147483647 - 1
    // because the literal 2147483648 is already too big for an int.
    const struct {
        const char* pszValue;
        int nExpected;
    } kCases[] = {
        {"12", 12},  {"-5", -5}, {"+7", 7},           {"12abc", 12},
        {"abc", 99}, {"", 99},   {"99999999999", 99}, {"-2147483648", -2147483647 - 1},
    };
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    std::string bytes = "[window]\n";
    for (size_t i = 0; i < std::size(kCases); ++i) {
        // The row's index makes its key: "+7", the third row, is stored as k2 and looked up under
        // that name below.
        bytes += "k" + std::to_string(i) + "=" + kCases[i].pszValue + "\n";
    }
    WriteFileBytes(path, bytes);
    const Profile profile(path);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        EXPECT_EQ(profile.GetProfileInt("window", ("k" + std::to_string(i)).c_str(), 99),
                  kCases[i].nExpected)
            << "value \"" << kCases[i].pszValue << "\"";
    }
    EXPECT_EQ(profile.GetProfileInt("window", "missing", 99), 99);
}

TEST(ProfileTest, WriteKeepsWhatAnotherCopyWroteMeanwhile) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    Profile first(path);
    // Both objects exist before either one writes, so the second was built when "lft" was not yet
    // in the file. Its write must start from what the file holds now; writing out only its own
    // earlier view would lose lft=1.
    Profile second(path);
    ASSERT_TRUE(first.WriteProfileInt("window", "lft", 1));
    ASSERT_TRUE(second.WriteProfileInt("window", "rgt", 2));
    const Profile reread(path);
    EXPECT_EQ(reread.GetProfileInt("window", "lft", 0), 1);
    EXPECT_EQ(reread.GetProfileInt("window", "rgt", 0), 2);
}

TEST(ProfileTest, NullValueRemovesTheEntryAndDeleteSectionRemovesAll) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    WriteFileBytes(path, "[Recent File List]\nFile1=/a\nFile2=/b\n[window]\ntop=3\n");
    Profile profile(path);
    // A null value deletes the entry; File2 in the same section must stay.
    ASSERT_TRUE(profile.WriteProfileString("Recent File List", "File1", nullptr));
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1", "none"), CString("none"));
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File2"), CString("/b"));
    ASSERT_TRUE(profile.DeleteProfileSection("Recent File List"));
    // The section's header goes with its entries. The seeded text had bare "\n" ends, but the
    // rewritten file has the system's.
    EXPECT_EQ(ReadFileBytes(path), SettingsText("[window]\ntop=3\n"));
}

TEST(ProfileTest, ValueWithLineBreakIsRefusedAndFileKept) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    WriteFileBytes(path, "[window]\ntop=3\n");
    Profile profile(path);
    // Stored as it is, this value would spread over three lines, and the next read would take
    // "[window]" and "top=9" for real settings. A lone carriage return is refused too.
    EXPECT_FALSE(profile.WriteProfileString("Recent File List", "File1", "/a\n[window]\ntop=9"));
    EXPECT_FALSE(profile.WriteProfileString("Recent File List", "File1", "/a\rb"));
    EXPECT_EQ(ReadFileBytes(path), "[window]\ntop=3\n");
}

TEST(ProfileTest, WriteThatCannotReachTheFolderFails) {
    TempDir dir;
    // A plain file holds the name the folder needs, so the folder cannot be made. The write must
    // report this by returning false and leave that file alone.
    WriteFileBytes(dir.File("blocker"), "a file where the folder should be");
    Profile profile(dir.File("blocker/quillmark.ini"));
    EXPECT_FALSE(profile.WriteProfileInt("window", "lft", 1));
    EXPECT_EQ(ReadFileBytes(dir.File("blocker")), "a file where the folder should be");
}

TEST(ProfileTest, DamagedFileKeepsItsReadableLinesAndIsKeptAsideOnFirstWrite) {
    // An unreadable line is dropped and the others stay. In "unclosed section" the line "[window"
    // is lost, so lft=1 belongs to no section: it reads as the default 42, yet is still written
    // back ahead of the first section. A broken header is dropped even if it holds "=", as in
    // "[Recent File1=/a". The NUL row passes its length, 16, because a plain C string would end at
    // the NUL.
    const struct {
        const char* pszName;
        std::string bytes;
        int nLeft;  // what "lft" of "window" reads as, 42 when it is lost
        std::string strAfterWrite;
    } kCases[] = {
        {"NUL byte", std::string("[window]\nlft=1\0\n", 16), 42, "[window]\ntop=5\n"},
        {"stray line", "[window]\nlft=1\nthis is not a setting\n", 1, "[window]\nlft=1\ntop=5\n"},
        {"unclosed section", "[window\nlft=1\n[window]\nrgt=2\n", 42,
         "lft=1\n\n\n[window]\nrgt=2\ntop=5\n"},
        {"unclosed section holding '='", "[Recent File1=/a\nFile2=/b\n[window]\nlft=1\n", 1,
         "File2=/b\n\n\n[window]\nlft=1\ntop=5\n"},
        {"unclosed section after a carriage return", "[window]\nlft=1\r[top=2\n", 1,
         "[window]\nlft=1\ntop=5\n"},
        {"UTF-8 signature past the start", "[window]\nlft=1\n\xEF\xBB\xBF=2\n", 1,
         "[window]\nlft=1\ntop=5\n"},
        {"binary", "\x89PNG\r\n\x1a\n", 42, "[window]\ntop=5\n"},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.pszName);
        TempDir dir;
        const std::string path = dir.File("quillmark.ini");
        WriteFileBytes(path, testCase.bytes);
        Profile profile(path);
        EXPECT_TRUE(profile.WasDamaged());
        EXPECT_EQ(profile.GetProfileInt("window", "lft", 42), testCase.nLeft);
        EXPECT_EQ(ReadFileBytes(path), testCase.bytes) << "reading must not touch the file";

        // This one write does two things: it keeps the original bytes under ".damaged" and puts a
        // new file in place, made of the readable lines plus top=5. The same object then no longer
        // reports damage.
        ASSERT_TRUE(profile.WriteProfileInt("window", "top", 5));
        EXPECT_EQ(ReadFileBytes(path + ".damaged"), testCase.bytes);
        EXPECT_EQ(ReadFileBytes(path), SettingsText(testCase.strAfterWrite));
        EXPECT_FALSE(profile.WasDamaged());
    }
}

TEST(ProfileTest, EarlierDamagedCopyIsNotOverwritten) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    // The plain ".damaged" name is taken from the start, so the next copy must go to ".damaged.2";
    // numbering begins at 2.
    WriteFileBytes(path + ".damaged", "first damage");
    WriteFileBytes(path, "second damage");
    Profile profile(path);
    ASSERT_TRUE(profile.WriteProfileInt("window", "top", 5));
    EXPECT_EQ(ReadFileBytes(path + ".damaged"), "first damage");
    EXPECT_EQ(ReadFileBytes(path + ".damaged.2"), "second damage");
}

TEST(ProfileTest, DamagedFileCanBeSetAsideAtOnce) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    WriteFileBytes(path + ".damaged", "first damage");
    WriteFileBytes(path, "second damage");
    Profile profile(path);
    // Sets the file aside without waiting for a setting to write, and returns the path it was
    // moved to.
    EXPECT_EQ(profile.SetDamagedFileAside(), path + ".damaged.2");
    EXPECT_EQ(ReadFileBytes(path), "") << "what could be read of it: nothing";
    EXPECT_EQ(ReadFileBytes(path + ".damaged.2"), "second damage");
    EXPECT_FALSE(profile.WasDamaged());
    // The damage is already dealt with, so this is an ordinary write and must not make another
    // copy.
    ASSERT_TRUE(profile.WriteProfileInt("window", "top", 5));
    EXPECT_EQ(ReadFileBytes(path), SettingsText("[window]\ntop=5\n"));
    EXPECT_FALSE(fs::exists(path + ".damaged.3")) << "set aside once";

    EXPECT_EQ(Profile(path).SetDamagedFileAside(), "") << "a sound file stays";
    EXPECT_EQ(ReadFileBytes(path), SettingsText("[window]\ntop=5\n"));
}

TEST(ProfileTest, UnreadableFileGivesDefaultsAndIsKeptAside) {
    TempDir dir;
    const std::string path = dir.File("quillmark.ini");
    fs::create_directory(path);  // unreadable as a file, even for the superuser
    WriteFileBytes(path + "/inside", "kept");
    Profile profile(path);
    EXPECT_TRUE(profile.WasDamaged());
    EXPECT_EQ(profile.GetProfileString("window", "lft", "d"), CString("d"));
    ASSERT_TRUE(profile.WriteProfileInt("window", "lft", 3));
    // The folder was moved as a whole, with its contents, which frees the name for a real settings
    // file.
    EXPECT_EQ(ReadFileBytes(path + ".damaged/inside"), "kept");
    EXPECT_EQ(Profile(path).GetProfileInt("window", "lft", 0), 3);
}

// A file too big for settings is not read, and not lost: the first write keeps it aside. Over
// 1 GB as well, where reading files stops in general.
TEST(ProfileTest, OversizedFileIsKeptAside) {
    // One byte over 1 MiB (1048577) and one byte over 1 GiB (1073741825).
    for (const std::uintmax_t nSize :
         {(std::uintmax_t{1} << 20) + 1, (std::uintmax_t{1} << 30) + 1}) {
        SCOPED_TRACE(nSize);
        TempDir dir;
        const std::string path = dir.File("quillmark.ini");
        WriteFileBytes(path, "[window]\ntop=1\n");
        fs::resize_file(path, nSize);  // sparse: no disk space taken
        Profile profile(path);
        EXPECT_TRUE(profile.WasDamaged());
        // The file still begins with a valid top=1, but the default 0 comes back: an oversized
        // file is not searched for good lines as a small damaged one is.
        EXPECT_EQ(profile.GetProfileInt("window", "top", 0), 0);
        ASSERT_TRUE(profile.WriteProfileInt("window", "top", 5));
        // Comparing the size shows that the whole file was kept without loading a gigabyte into
        // memory.
        EXPECT_EQ(fs::file_size(path + ".damaged"), nSize);
        EXPECT_EQ(ReadFileBytes(path), SettingsText("[window]\ntop=5\n"));
    }
}

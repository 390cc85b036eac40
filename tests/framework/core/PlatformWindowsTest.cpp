// What the Windows platform part decides: files read and replaced byte for byte through the
// wide calls, hard links kept, a pair put back, the read-only attribute, the system's error
// texts, the settings folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/Platform.h"
#include "framework/core/Profile.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

// Last: its TRUE, FALSE and MB_ macros would stand in for the program's constants.
#include <windows.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCrLfText = "line one\r\nline two\r\n\r\n\x1a after a Ctrl+Z\n";

std::string ReadWithCFile(const std::string& strPath) {
    return CFile{CString(strPath)}.ReadToEnd();
}

void Replace(const std::string& strPath, const std::string& bytes) {
    AtomicFileWriter writer{CString(strPath)};
    writer.Write(bytes);
    writer.Commit();
}

// A folder with a name outside any ANSI code page, as UTF-8 the program holds.
std::string UnicodeFolder(const TempDir& dir) {
    const std::string strFolder =
        Platform::Utf8FromPath(dir.path()) + "\\Caf\xC3\xA9 \xCE\xA9 \xE6\x96\x87";
    fs::create_directory(Platform::PathFromUtf8(strFolder));
    return strFolder;
}

TEST(PlatformWindowsTest, FilesAreReadAndWrittenByteForByte) {
    TempDir dir;
    const std::string strPath = dir.File("crlf.txt");
    Replace(strPath, kCrLfText);
    EXPECT_EQ(ReadFileBytes(strPath), kCrLfText);
    EXPECT_EQ(ReadWithCFile(strPath), kCrLfText);
}

TEST(PlatformWindowsTest, ReplacesAnExistingFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string strPath = dir.File("Shape.h");
    WriteFileBytes(strPath, "old text, longer than the new");
    Replace(strPath, "new");
    EXPECT_EQ(ReadFileBytes(strPath), "new");
    Replace(strPath, "newer");
    EXPECT_EQ(ReadFileBytes(strPath), "newer");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// A file with a second name is rewritten in place, so that both names keep showing one file.
TEST(PlatformWindowsTest, FileWithAnotherHardLinkKeepsIt) {
    TempDir dir;
    const std::string strPath = dir.File("Shape.h");
    const std::string strLink = dir.File("Link.h");
    WriteFileBytes(strPath, "old text, longer than the new");
    ASSERT_TRUE(CreateHardLinkW(Platform::PathFromUtf8(strLink).c_str(),
                                Platform::PathFromUtf8(strPath).c_str(), nullptr));
    Replace(strPath, "new");
    EXPECT_EQ(ReadFileBytes(strPath), "new");
    EXPECT_EQ(ReadFileBytes(strLink), "new");
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// The second of a pair fails at its commit (its name was taken meanwhile): the first, already
// replaced through ReplaceFileW, gets its old file back, and the name stays the other's.
TEST(PlatformWindowsTest, PairWhoseSecondFailsPutsTheFirstBack) {
    TempDir dir;
    const std::string strFirst = dir.File("Shape.h");
    const std::string strSecond = dir.File("Shape.cpp");
    WriteFileBytes(strFirst, "old header");
    {
        AtomicFileWriter first{CString(strFirst)};
        AtomicFileWriter second{CString(strSecond)};
        first.Write("new header");
        second.Write("new implementation");
        WriteFileBytes(strSecond, "made meanwhile");
        EXPECT_THROW(AtomicFileWriter::CommitTogether(first, second), CFileException);
    }
    EXPECT_EQ(ReadFileBytes(strFirst), "old header");
    EXPECT_EQ(ReadFileBytes(strSecond), "made meanwhile");
    EXPECT_EQ(EntriesIn(dir.path()), 2u) << "no temporary or kept file left";
}

TEST(PlatformWindowsTest, ReadOnlyFileIsRefusedAndKept) {
    TempDir dir;
    const std::string strPath = dir.File("Shape.h");
    WriteFileBytes(strPath, "old");
    const std::wstring wide = Platform::PathFromUtf8(strPath).wstring();
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    try {
        Replace(strPath, "new");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.GetOsError(), ERROR_ACCESS_DENIED);
        EXPECT_STREQ(e.what(), (strPath + ": " + Platform::ErrorText(ERROR_ACCESS_DENIED)).c_str());
    }
    EXPECT_EQ(ReadFileBytes(strPath), "old");
    EXPECT_NE(GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
}

TEST(PlatformWindowsTest, UnicodePathsWork) {
    TempDir dir;
    const std::string strPath = UnicodeFolder(dir) + "\\\xC3\x84rger.h";
    Replace(strPath, "first");
    Replace(strPath, "second");
    EXPECT_EQ(ReadWithCFile(strPath), "second");
    EXPECT_TRUE(fs::exists(Platform::PathFromUtf8(strPath)));
}

TEST(PlatformWindowsTest, ErrorsCarryTheSystemsText) {
    TempDir dir;
    const std::string strPath = dir.File("missing.txt");
    try {
        CFile file{CString(strPath)};
        ADD_FAILURE() << "a missing file opened";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.GetOsError(), ERROR_FILE_NOT_FOUND);
        EXPECT_STREQ(e.what(), (strPath + ": " + Platform::ErrorText(e.GetOsError())).c_str());
    }
    // The text is the system's own, in its language: neither a number nor a line end.
    for (const int nError : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_DISK_FULL}) {
        const std::string text = Platform::ErrorText(nError);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("error "), std::string::npos) << text;
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
        EXPECT_NE(text.back(), '.') << text;
    }
}

TEST(PlatformWindowsTest, FolderIsNotAFile) {
    TempDir dir;
    EXPECT_THROW(CFile{CString(Platform::Utf8FromPath(dir.path()))}, CFileException);
    EXPECT_THROW(AtomicFileWriter{CString(Platform::Utf8FromPath(dir.path()))}, CFileException);
}

TEST(PlatformWindowsTest, SettingsLiveUnderAppData) {
    TempDir dir;
    const std::string strAppData = UnicodeFolder(dir);
    ScopedEnv appData("APPDATA", nullptr);
    _wputenv_s(L"APPDATA", Platform::PathFromUtf8(strAppData).c_str());
    EXPECT_EQ(Profile::DefaultPath(), strAppData + "\\quillmark\\quillmark.ini");
}

}  // namespace

// What the Windows platform part decides: files read and replaced byte for byte through the
// wide calls, hard links kept, a pair put back, the read-only attribute, the system's error
// texts, the settings folder, device names, long and "\\?\" paths, paths compared without
// letter case, text for the console.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

TEST(PlatformWindowsTest, ReservedDeviceNames) {
    const struct {
        const char* pszPath;
        bool bReserved;
    } cases[] = {
        {"NUL", true},        {"nul.h", true},         {"C:\\src\\Aux.cpp", true},
        {"out/COM1.h", true}, {"lpt9", true},          {"CON .h", true},
        {"PRN...", true},     {"Com\xC2\xB9.h", true}, {"c:NUL", true},
        {"NULL.h", false},    {"COM0", false},         {"COM10.h", false},
        {"LPT", false},       {"aux1.h", false},       {"CONSOLE.h", false},
        {"Shape.nul", false}, {"con\\Shape.h", false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Platform::IsReservedFileName(c.pszPath), c.bReserved) << c.pszPath;
    }
}

// A device name is no file: writing to it would go to a device (a serial port, say).
TEST(PlatformWindowsTest, ReservedNamesAreNotWritten) {
    TempDir dir;
    for (const char* pszName : {"COM1.h", "nul", "Aux.cpp"}) {
        try {
            AtomicFileWriter writer{CString(dir.File(pszName))};
            ADD_FAILURE() << pszName << " accepted";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.GetReason(), "a name Windows reserves for a device");
        }
    }
    EXPECT_EQ(EntriesIn(dir.path()), 0u);
}

// A folder in the folder, named so that the path passes MAX_PATH: made and taken away in the
// long form, which the plain calls of the test support cannot do.
class LongPath {
public:
    explicit LongPath(const TempDir& dir) {
        m_strFolder = Platform::Utf8FromPath(dir.path());
        while (m_strFolder.size() < MAX_PATH + 40) {
            m_strFolder += "\\" + std::string(60, 'd');
            CreateDirectoryW(Platform::SystemPath(m_strFolder).c_str(), nullptr);
            m_folders.push_back(m_strFolder);
        }
    }
    ~LongPath() {
        for (const char* pszName : {"Shape.h", "Shape.cpp"}) {
            DeleteFileW(Platform::SystemPath(File(pszName)).c_str());
        }
        for (auto it = m_folders.rbegin(); it != m_folders.rend(); ++it) {
            RemoveDirectoryW(Platform::SystemPath(*it).c_str());
        }
    }
    std::string File(const std::string& strName) const { return m_strFolder + "\\" + strName; }

private:
    std::string m_strFolder;
    std::vector<std::string> m_folders;
};

TEST(PlatformWindowsTest, PathsOverMaxPathAndInTheLongFormWork) {
    TempDir dir;
    const LongPath longPath(dir);
    const std::string strLong = longPath.File("Shape.h");
    ASSERT_GT(strLong.size(), static_cast<size_t>(MAX_PATH));
    EXPECT_TRUE(Platform::SystemPath(strLong).wstring().starts_with(L"\\\\?\\"));
    Replace(strLong, "first");
    Replace(strLong, "second");
    EXPECT_EQ(ReadWithCFile(strLong), "second");

    const std::string strShort = dir.File("Shape.cpp");
    EXPECT_EQ(Platform::SystemPath(strShort), Platform::PathFromUtf8(strShort));
    const std::string strGiven = "\\\\?\\" + strShort;
    Replace(strGiven, "given long");
    EXPECT_EQ(ReadFileBytes(strShort), "given long");
    EXPECT_EQ(Platform::RealPath(strGiven), Platform::PathFromUtf8(strShort));
}

TEST(PlatformWindowsTest, PathsAreComparedWithoutLetterCase) {
    const struct {
        const wchar_t* pszPath;
        const wchar_t* pszFolder;
        const wchar_t* pszRelative;
    } cases[] = {
        {L"C:\\Work\\PJ\\Shape.h", L"c:\\work\\pj", L"Shape.h"},
        {L"c:\\work\\Shape.h", L"C:\\WORK\\pj", L"..\\Shape.h"},
        {L"C:\\work\\src\\\u00c4.h", L"C:\\work\\SRC", L"\u00c4.h"},
        {L"C:\\work", L"c:\\Work", L"."},
        {L"D:\\work\\Shape.h", L"C:\\work", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Platform::RelativePath(c.pszPath, c.pszFolder), fs::path(c.pszRelative))
            << fs::path(c.pszPath).string();
    }

    TempDir dir;
    fs::create_directory(dir.path() / "Src");
    std::string strLower = Platform::Utf8FromPath(dir.path() / "src" / "new.h");
    std::transform(strLower.begin(), strLower.end(), strLower.begin(), ::tolower);
    EXPECT_EQ(Platform::RealPath(strLower), dir.path() / "Src" / "new.h");
}

// The console is given UTF-16, so that it shows what no code page holds; anything else gets
// the bytes. (The console itself is tested from a terminal: tests/windows/console-text.sh.)
TEST(PlatformWindowsTest, StandardStreamsThatAreNoConsoleGetTheBytes) {
    TempDir dir;
    const std::string strPath = dir.File("out.txt");
    FILE* pFile = _wfopen(Platform::PathFromUtf8(strPath).c_str(), L"wb");
    ASSERT_TRUE(pFile);
    EXPECT_TRUE(Platform::WriteStandardStream(pFile, "Caf\xC3\xA9\\\xC3\x84\n\xE9"));
    fclose(pFile);
    EXPECT_EQ(ReadFileBytes(strPath), "Caf\xC3\xA9\\\xC3\x84\n\xE9");
}

// Windows keeps the pages, and says so.
TEST(PlatformWindowsTest, DiscardPagesKeepsTheBytes) {
    std::string bytes(1 << 16, 'x');
    EXPECT_FALSE(Platform::DiscardPages(bytes.data(), bytes.data() + bytes.size()));
    EXPECT_EQ(bytes, std::string(1 << 16, 'x'));
}

}  // namespace

// quillmark-gen.exe under Wine, where Windows differs from Linux: files replaced over existing
// ones, the read-only attribute, template documents read byte for byte, Unicode paths,
// standard output that carries the texts unchanged, descriptions named by /path, device names,
// "\\?\" paths, "/?", paths of another letter case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GenExeProcess.h"
#include "framework/core/IntentRecord.h"
#include "framework/core/Platform.h"
#include "framework/core/windows/FolderRecovery.h"
#include "support/KilledPairs.h"
#include "support/OldFiles.h"
#include "support/ReproducibleClock.h"
#include "support/TempDir.h"
#include "support/TemplateDocumentBytes.h"
#include "support/TestData.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>

namespace fs = std::filesystem;

namespace {

// Messages as standard error shows them: it stays in text mode, with the console's CR LF.
std::string Console(const std::string& strLfText) {
    std::string text;
    for (const char ch : strLfText) text += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return text;
}

std::string Question(const std::string& strPath) {
    return Console(strPath + "\nThis file exist.\nReplace it?\n");
}

// Text a C run time in text mode would change: CR LF pairs, lone CRs, and a Ctrl+Z, which
// it reads as the end of the file.
std::string CrLfTemplate(const std::string& strWhat) {
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "// " + strWhat + " line " + std::to_string(i) + "\r\n";
    return text + "// a lone\rCR and a \x1A Ctrl+Z\r\n\r\n";
}

// ReadFileBytes takes the ANSI code page's names only.
std::string ReadUnicodePath(const std::string& strUtf8Path) {
    std::ifstream in(Platform::PathFromUtf8(strUtf8Path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The worked example's text for the file name "\xC3\x84" (A with diaeresis, in UTF-8).
std::string Renamed(std::string text) {
    for (const char* pszName : {"Shape.h", "Shape.cpp"}) {
        const std::string strNew = "\xC3\x84" + std::string(pszName).substr(5);
        for (size_t at = text.find(pszName); at != std::string::npos; at = text.find(pszName, at)) {
            text.replace(at, std::strlen(pszName), strNew);
        }
    }
    return text;
}

// How far the ReplaceFileW of one target came when its run was ended: not begun (the old file
// at the name, the new one under its temporary name), between its two steps (the name empty,
// the old file under its second name) or done (the new file at the name).
enum class Cut { kBefore, kInside, kAfter };

struct CutTarget {
    std::string strName;
    std::string strOld;
    std::string strNew;
    Cut cut;
};

std::uint64_t FileIdAt(const fs::path& path) {
    const HANDLE hFile =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool bKnown = hFile != INVALID_HANDLE_VALUE && GetFileInformationByHandle(hFile, &info);
    if (hFile != INVALID_HANDLE_VALUE) CloseHandle(hFile);
    return bKnown ? (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow : 0;
}

// The folder as a run ended while it committed the targets leaves it: their files under the
// names the program gives them, and the record of the commit.
void LeaveCutCommit(const fs::path& folder, const std::vector<CutTarget>& targets) {
    std::vector<IntentEntry> entries;
    for (const CutTarget& target : targets) {
        const std::string strNumber = std::to_string(entries.size());
        IntentEntry entry{.kind = IntentEntry::Kind::kRename,
                          .strName = target.strName,
                          .strTemporary = ".qmnewfile" + strNumber,
                          .strKept = ".qmoldfile" + strNumber};
        const fs::path old = folder / (target.cut == Cut::kBefore ? entry.strName : entry.strKept);
        const fs::path now =
            folder / (target.cut == Cut::kAfter ? entry.strName : entry.strTemporary);
        WriteFileBytes(old.string(), target.strOld);
        WriteFileBytes(now.string(), target.strNew);
        entry.nOldId = FileIdAt(old);
        entry.nNewId = FileIdAt(now);
        entries.push_back(entry);
    }
    WriteFileBytes(IntentRecordPath(folder).string(), EncodeIntentRecord(entries));
}

class GenExeTest : public testing::Test {
protected:
    std::string Out() const { return m_dir.File("Shape"); }
    std::string H() const { return m_dir.File("Shape.h"); }
    std::string Cpp() const { return m_dir.File("Shape.cpp"); }

    GenExeResult RunExample(std::vector<std::string> extra = {}) const {
        std::vector<std::string> args = {"-c", "CShape", "-b", "CObject", "-o", Out()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGenExe(args);
    }

    ReproducibleClock m_clock;  // the child inherits it
    TempDir m_dir;
};

TEST_F(GenExeTest, RegeneratingReplacesTheExistingFiles) {
    WriteOldFiles(m_dir);
    for (int nRun = 0; nRun < 2; ++nRun) {
        const GenExeResult result = RunExample({"--yes"});
        EXPECT_EQ(result.nExitCode, 0u) << result.strErr;
        EXPECT_EQ(result.strErr, Question(H()) + Question(Cpp()));
        EXPECT_EQ(ReadFileBytes(H()), TestData("worked/Shape.h"));
        EXPECT_EQ(ReadFileBytes(Cpp()), TestData("worked/Shape.cpp"));
        EXPECT_EQ(EntriesIn(m_dir.path()), 2u) << "no temporary file left";
    }
}

TEST_F(GenExeTest, ReadOnlyFileIsRefusedAndBothFilesKept) {
    WriteOldFiles(m_dir);
    const std::wstring wide = Platform::PathFromUtf8(Cpp()).wstring();
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));

    const GenExeResult result = RunExample({"--yes"});
    EXPECT_EQ(result.nExitCode, 1u);
    EXPECT_EQ(result.strErr, Question(H()) + Question(Cpp()) +
                                 Console("I/O Error\n" + Cpp() + ": " +
                                         Platform::ErrorText(ERROR_ACCESS_DENIED) + "\n"));
    ExpectOldFilesOnly(m_dir);
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
}

// A target another program holds open, sharing it with nobody, as editors and compilers may.
TEST_F(GenExeTest, FileHeldOpenIsRefusedWithTheSystemsReason) {
    WriteOldFiles(m_dir);
    const HANDLE hHeld = CreateFileW(Platform::PathFromUtf8(H()).c_str(), GENERIC_READ, 0, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    const GenExeResult result = RunExample({"--yes"});
    CloseHandle(hHeld);
    EXPECT_EQ(result.nExitCode, 1u);
    EXPECT_EQ(result.strErr, Question(H()) + Question(Cpp()) +
                                 Console("I/O Error\n" + H() + ": " +
                                         Platform::ErrorText(ERROR_SHARING_VIOLATION) + "\n"));
    ExpectOldFilesOnly(m_dir);
}

TEST_F(GenExeTest, TemplateDocumentFullOfCrLfIsReadByteForByte) {
    const std::string strH = CrLfTemplate("header");
    const std::string strCpp = CrLfTemplate("implementation") + CrLfTemplate("more");
    ASSERT_GT(strCpp.size(), 0xFFu) << "a two-byte length prefix, as the faulty reading broke";
    const std::string doc = m_dir.File("house.qmk");
    WriteFileBytes(doc, TemplateDocumentBytes(strH, strCpp));

    const GenExeResult result = RunExample({"-t", doc});
    EXPECT_EQ(result.nExitCode, 0u) << result.strErr;
    EXPECT_EQ(result.strErr, "");
    const std::string header = ReadFileBytes(H());
    const std::string implementation = ReadFileBytes(Cpp());
    EXPECT_NE(header.find(strH), std::string::npos) << header;
    EXPECT_NE(implementation.find(strCpp), std::string::npos) << implementation;
    EXPECT_EQ(implementation.find(strH), std::string::npos) << "each file has its own template";
}

TEST_F(GenExeTest, NonAsciiPathsWork) {
    const std::string strFolder =
        Platform::Utf8FromPath(m_dir.path()) + "\\Caf\xC3\xA9 \xCE\xA9 \xE6\x96\x87";
    ASSERT_TRUE(fs::create_directory(Platform::PathFromUtf8(strFolder)));
    const std::string strOut = strFolder + "\\\xC3\x84";  // Ä
    const GenExeResult created = RunGenExe({"-c", "CShape", "-b", "CObject", "-o", strOut});
    EXPECT_EQ(created.nExitCode, 0u) << created.strErr;
    EXPECT_EQ(created.strErr, "");
    const GenExeResult replaced =
        RunGenExe({"-c", "CShape", "-b", "CObject", "-o", strOut, "--yes"});
    EXPECT_EQ(replaced.nExitCode, 0u) << replaced.strErr;
    EXPECT_EQ(replaced.strErr, Question(strOut + ".h") + Question(strOut + ".cpp"));
    EXPECT_EQ(ReadUnicodePath(strOut + ".h"), Renamed(TestData("worked/Shape.h")));
    EXPECT_EQ(ReadUnicodePath(strOut + ".cpp"), Renamed(TestData("worked/Shape.cpp")));
    EXPECT_EQ(EntriesIn(Platform::PathFromUtf8(strFolder)), 2u);
}

TEST_F(GenExeTest, DryRunPrintsTheExactBytes) {
    const GenExeResult result = RunExample({"--dry-run"});
    EXPECT_EQ(result.nExitCode, 0u) << result.strErr;
    EXPECT_EQ(result.strErr, "");
    EXPECT_EQ(result.strOut, "==> " + H() + " <==\n" + TestData("worked/Shape.h") + "==> " + Cpp() +
                                 " <==\n" + TestData("worked/Shape.cpp"));
    EXPECT_EQ(EntriesIn(m_dir.path()), 0u);
}

TEST_F(GenExeTest, DescriptionNamedBySlashPathIsAFile) {
    // The data folder without its drive: \work\... with slashes, as /word looks like an option.
    std::string strDescription =
        Platform::Utf8FromPath(fs::absolute(TestDataPath("members/Shape.json")));
    strDescription = strDescription.substr(strDescription.find('\\'));
    for (char& ch : strDescription) ch = ch == '\\' ? '/' : ch;
    ASSERT_EQ(strDescription.front(), '/');

    const GenExeResult result = RunGenExe({"-o", Out(), strDescription});
    EXPECT_EQ(result.nExitCode, 0u) << result.strErr;
    EXPECT_EQ(ReadFileBytes(H()), TestData("members/Shape.h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), TestData("members/Shape.cpp"));
}

// A device name is no file name: nothing is asked or written, and no device is opened.
TEST_F(GenExeTest, DeviceNamesAreRefused) {
    for (const char* pszName : {"NUL", "AUX", "COM1", "con", "con.h", "Lpt2."}) {
        const std::string strOut = m_dir.File(pszName);
        const GenExeResult result = RunGenExe({"-y", "-c", "CShape", "-o", strOut});
        EXPECT_EQ(result.nExitCode, 2u) << pszName;
        EXPECT_EQ(result.strErr, Console("quillmark-gen: -o: \"" + strOut + "\" gives \"" + strOut +
                                         ".h\", a name Windows reserves for a device\n"));
    }
    EXPECT_EQ(EntriesIn(m_dir.path()), 0u);
}

// Given in the long form, and too long for the plain one: folders in folders past MAX_PATH,
// made and read back in the long form, which the test's plain helpers cannot take.
TEST_F(GenExeTest, LongFormAndLongPathsAreWritten) {
    const GenExeResult result =
        RunGenExe({"-c", "CShape", "-b", "CObject", "-o", "\\\\?\\" + Out()});
    EXPECT_EQ(result.nExitCode, 0u) << result.strErr;
    EXPECT_EQ(ReadFileBytes(H()), TestData("worked/Shape.h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), TestData("worked/Shape.cpp"));

    std::vector<std::string> folders = {Platform::Utf8FromPath(m_dir.path())};
    while (folders.back().size() < MAX_PATH) {
        folders.push_back(folders.back() + "\\" + std::string(60, 'd'));
        ASSERT_TRUE(CreateDirectoryW(Platform::SystemPath(folders.back()).c_str(), nullptr));
    }
    const std::string strLong = folders.back() + "\\Shape";
    const GenExeResult longPath = RunGenExe({"-c", "CShape", "-b", "CObject", "-o", strLong});
    EXPECT_EQ(longPath.nExitCode, 0u) << longPath.strErr;
    for (const char* pszExtension : {".h", ".cpp"}) {
        const fs::path file = Platform::SystemPath(strLong + pszExtension);
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  TestData(std::string("worked/Shape") + pszExtension));
        in.close();
        DeleteFileW(file.c_str());
    }
    for (size_t i = folders.size() - 1; i > 0; --i) {
        RemoveDirectoryW(Platform::SystemPath(folders[i]).c_str());
    }
}

TEST_F(GenExeTest, SlashQuestionMarkIsTheHelp) {
    const GenExeResult help = RunGenExe({"--help"});
    const GenExeResult slash = RunGenExe({"/?"});
    EXPECT_EQ(slash.nExitCode, 0u) << slash.strErr;
    EXPECT_NE(help.strOut.find("Usage: quillmark-gen"), std::string::npos);
    EXPECT_EQ(slash.strOut, help.strOut);
}

// The project named in another letter case than the folder the run starts in, and a second
// run from the project's folder in yet another: both give the same item, which goes in once.
TEST_F(GenExeTest, ProjectPathsKnowNoLetterCase) {
    fs::create_directory(m_dir.path() / "pj");
    const std::string strProject = m_dir.File("pj\\Draw.vcxproj");
    WriteFileBytes(strProject,
                   "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
                   "  <ItemGroup>\r\n    <ClInclude Include=\"Draw.h\" />\r\n  </ItemGroup>\r\n"
                   "</Project>\r\n");
    std::string strOtherCase = strProject;
    std::transform(strOtherCase.begin(), strOtherCase.end(), strOtherCase.begin(), ::toupper);
    const GenExeResult first =
        RunGenExe({"-c", "CShape", "-o", "pj\\Shape", "--add-to-project", strOtherCase},
                  Platform::Utf8FromPath(m_dir.path()));
    EXPECT_EQ(first.nExitCode, 0u) << first.strErr;
    const GenExeResult second = RunGenExe(
        {"-y", "-c", "CShape", "-o", "Shape", "--add-to-project", strProject}, m_dir.File("PJ"));
    EXPECT_EQ(second.nExitCode, 0u) << second.strErr;
    EXPECT_EQ(ReadFileBytes(strProject),
              "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
              "  <ItemGroup>\r\n    <ClInclude Include=\"Draw.h\" />\r\n"
              "    <ClInclude Include=\"Shape.h\" />\r\n  </ItemGroup>\r\n"
              "  <ItemGroup>\r\n    <ClCompile Include=\"Shape.cpp\" />\r\n  </ItemGroup>\r\n"
              "</Project>\r\n");
}

}  // namespace

// ReplaceFileW moves the old file to its second name before it moves the new one to the name:
// a run ended between the two left the name empty. The next run on the folder puts the old
// file back, whichever file of a pair was cut, and for a single file (a template document).
TEST_F(GenExeTest, RunEndedInsideReplaceFileLeavesNoNameEmpty) {
    const auto header = [](Cut cut) {
        return CutTarget{"Shape.h", "old header\n", "new header\n", cut};
    };
    const auto implementation = [](Cut cut) {
        return CutTarget{"Shape.cpp", "old implementation\n", "new implementation\n", cut};
    };
    const struct {
        const char* pszWhat;
        std::vector<CutTarget> targets;
    } kCases[] = {
        {"the header cut", {header(Cut::kInside), implementation(Cut::kBefore)}},
        {"the implementation cut, the header done",
         {header(Cut::kAfter), implementation(Cut::kInside)}},
        {"a template document cut", {{"house.qmk", "old document", "new document", Cut::kInside}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        TempDir work;
        const bool bPairCut = c.targets.size() == 2;
        if (!bPairCut) WriteOldFiles(work);  // for the next run to answer No about
        LeaveCutCommit(work.path(), c.targets);
        RunGenExe({"-n", "-c", "CShape", "-o", work.File("Shape")});
        for (const CutTarget& target : c.targets) {
            if (!fs::exists(work.path() / target.strName)) {
                ADD_FAILURE() << target.strName << " is gone";
                continue;
            }
            EXPECT_EQ(ReadFileBytes(work.File(target.strName)), target.strOld);
        }
        EXPECT_EQ(EntriesIn(work.path()), bPairCut ? 2u : 3u) << "the targets, nothing else";
    }
}

// quillmark-gen.exe ended at random moments (TerminateProcess, as the task manager ends a
// program) while it replaces a pair, plain or hard-linked: after a further run (answered No),
// no pair is mixed and nothing of the program's own is left.
TEST_F(GenExeTest, TerminatedRunsLeaveNoMixedPair) {
    constexpr int kRuns = 25;
    // Pairs that differ in both files, so that a mixed pair shows: the base class is only in
    // the header.
    const char* const kBases[] = {"CObject", "CWnd"};
    const char* const kLineEnds[] = {"crlf", "lf"};
    const auto args = [&](const std::string& strOut, int nRun) {
        return std::vector<std::string>{
            "-y", "-c", "CShape", "-b", kBases[nRun], "--line-ends", kLineEnds[nRun], "-o", strOut};
    };
    PairTexts texts[2];
    for (int i = 0; i < 2; ++i) {
        fs::create_directory(m_dir.File(kBases[i]));
        const std::string strOut = m_dir.File(kBases[i]) + "\\Shape";
        RunGenExe(args(strOut, i));
        texts[i] = ReadPair(strOut);
    }
    ASSERT_NE(texts[0].strH, texts[1].strH);
    ASSERT_NE(texts[0].strCpp, texts[1].strCpp);
    const auto start = std::chrono::steady_clock::now();
    RunGenExe(args(m_dir.File("Shape"), 0));
    const int nRunMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
    for (const bool bHardLinked : {false, true}) {
        const std::string strKind = bHardLinked ? "hard-linked pair" : "plain pair";
        SCOPED_TRACE(strKind);
        const KilledPairsTally tally =
            StopRunsAtRandom([&](const std::string& strOut, int nBase,
                                 int nDelay) { RunGenExeTerminated(args(strOut, nBase), nDelay); },
                             [&](const std::string& strOut) {
                                 RunGenExe({"-n", "-c", "CShape", "-o", strOut});
                             },
                             texts, bHardLinked, kRuns, nRunMs, strKind);
        EXPECT_EQ(tally.nMixed, 0);
        EXPECT_EQ(tally.nStray, 0);
        EXPECT_GT(tally.nOld, 0) << "no run was ended before the commit";
        EXPECT_GT(tally.nNew, 0) << "no run was ended after the commit";
    }
}

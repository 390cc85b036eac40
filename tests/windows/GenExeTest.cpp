// quillmark-gen.exe under Wine, where Windows differs from Linux: files replaced over existing
// ones, the read-only attribute, template documents read byte for byte, Unicode paths,
// standard output that carries the texts unchanged, descriptions named by /path.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GenExeProcess.h"
#include "framework/core/Platform.h"
#include "support/KilledPairs.h"
#include "support/OldFiles.h"
#include "support/ReproducibleClock.h"
#include "support/TempDir.h"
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

// A template document: each template after its length prefix (one byte, or 0xFF and 16 bits).
std::string TemplateDocument(const std::string& strH, const std::string& strCpp) {
    std::string doc;
    for (const std::string* pText : {&strH, &strCpp}) {
        const size_t nLength = pText->size();
        if (nLength < 0xFF) {
            doc += static_cast<char>(nLength);
        } else {
            doc += '\xFF';
            doc += static_cast<char>(nLength & 0xFF);
            doc += static_cast<char>(nLength >> 8);
        }
        doc += *pText;
    }
    return doc;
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
    EXPECT_EQ(result.strErr, Question(H()) + Question(Cpp()) + Console("I/O Error\n"));
    ExpectOldFilesOnly(m_dir);
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
}

TEST_F(GenExeTest, TemplateDocumentFullOfCrLfIsReadByteForByte) {
    const std::string strH = CrLfTemplate("header");
    const std::string strCpp = CrLfTemplate("implementation") + CrLfTemplate("more");
    ASSERT_GT(strCpp.size(), 0xFFu) << "a two-byte length prefix, as the faulty reading broke";
    const std::string doc = m_dir.File("house.qmk");
    WriteFileBytes(doc, TemplateDocument(strH, strCpp));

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

}  // namespace

// quillmark-gen.exe ended at random moments (TerminateProcess, as the task manager ends a
// program) while it replaces a pair, plain or hard-linked: after a further run (answered No),
// no pair is mixed and nothing of the program's own is left.
TEST_F(GenExeTest, TerminatedRunsLeaveNoMixedPair) {
    constexpr int kRuns = 25;
    const char* const kBases[] = {"CObject", "CWnd"};
    const auto args = [&](const std::string& strOut, int nBase) {
        return std::vector<std::string>{"-y", "-c", "CShape", "-b", kBases[nBase], "-o", strOut};
    };
    PairTexts texts[2];
    for (int i = 0; i < 2; ++i) {
        fs::create_directory(m_dir.File(kBases[i]));
        const std::string strOut = m_dir.File(kBases[i]) + "\\Shape";
        RunGenExe(args(strOut, i));
        texts[i] = ReadPair(strOut);
    }
    ASSERT_NE(texts[0], texts[1]);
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
    }
}

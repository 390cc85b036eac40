// quillmark-gen with the files it is given from outside, through its real binary: template
// documents, class descriptions and output folders, sound and unsound. An unsound one gives a
// message and leaves every file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "GenProcess.h"
#include "description/DescriptionReader.h"
#include "support/AddressSpace.h"
#include "support/LargeTemplateDocument.h"
#include "support/OldFiles.h"
#include "support/TempDir.h"
#include "support/TestData.h"

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

const std::string kReplaceTail = "\nThis file exist.\nReplace it?\n";

// Up to nCount bytes of strPath from nOffset on, without reading the rest of the file.
std::string ReadFileRange(const std::string& strPath, std::uint64_t nOffset, size_t nCount) {
    std::ifstream in(strPath, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(nOffset));
    std::string bytes(nCount, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(nCount));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

class InputFilesTest : public testing::Test {
protected:
    std::string Out() const { return m_dir.File("Shape"); }
    std::string H() const { return m_dir.File("Shape.h"); }
    std::string Cpp() const { return m_dir.File("Shape.cpp"); }
    std::string Input() const { return m_dir.File("input"); }

    // The worked example's names into the test's folder, every question answered Yes.
    GenResult RunExample(std::vector<std::string> extra, const GenSetup& setup = {}) const {
        std::vector<std::string> args = {"-y", "-c", "CShape", "-b", "CObject", "-o", Out()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGen(args, setup);
    }

    // What the run prints before it writes anything: the two questions it answered Yes.
    std::string Questions() const { return H() + kReplaceTail + Cpp() + kReplaceTail; }

    // strPath given as the template document and as the description: refused with the
    // system's reason, in the document's message and in quillmark-gen's own, exit status 2.
    void ExpectRefusedAsEitherInput(const std::string& strPath, const std::string& strReason,
                                    const GenSetup& setup = {}) const {
        const struct {
            std::vector<std::string> args;
            std::string strErr;
        } cases[] = {
            {{"-t", strPath}, "Cannot open \"" + strPath + "\": " + strReason + ".\n"},
            {{strPath}, "quillmark-gen: " + strPath + ": cannot be read: " + strReason + "\n"},
        };
        WriteOldFiles(m_dir);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.args.front());
            const GenResult result = RunExample(c.args, setup);
            EXPECT_EQ(result.nStatus, 2);
            EXPECT_EQ(result.strErr, c.strErr);
        }
        ExpectOldFilesOnly(m_dir, 1);
    }

    TempDir m_dir;
};

TEST_F(InputFilesTest, DamagedTemplateDocumentIsRefused) {
    const struct {
        const char* pszName;
        std::string strBytes;
        std::string strWhat;  // after the path, on the message's second line
    } cases[] = {
        {"only the first text", "\x05hello"s,
         "the file ends inside the length of text 2 (at byte 6)"},
        {"second text cut short", "\x01H\x09//"s,
         "text 2 (at byte 2) announces 9 bytes, and the file ends after 2 of them"},
        {"prefix announces 256 MB", "\x01H\xFF\xFF\xFF\x00\x00\x00\x10//"s,
         "text 2 (at byte 2) announces 268435456 bytes, and the file ends after 2 of them"},
        {"16-bit text cut short", "\x01H\xFF\xFE\xFF\x03/\x00/\x00"s,
         "text 2 (at byte 2) announces 6 bytes, and the file ends after 4 of them"},
        {"a lone escape byte", "\xFF"s, "the file ends inside the length of text 1 (at byte 0)"},
    };
    WriteOldFiles(m_dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteFileBytes(Input(), c.strBytes);
        const GenResult result = RunExample({"-t", Input()});
        EXPECT_EQ(result.nStatus, 2);
        EXPECT_EQ(result.strErr, "Unexpected file format.\n" + Input() + ": " + c.strWhat + "\n");
    }
    ExpectOldFilesOnly(m_dir, 1);
}

TEST_F(InputFilesTest, InputPathThatIsAFolder) {
    const std::string folder = m_dir.File("folder");
    fs::create_directory(folder);
    ExpectRefusedAsEitherInput(folder, "Is a directory");
}

TEST_F(InputFilesTest, InputFileWithoutReadPermission) {
    WriteFileBytes(Input(), "\x00\x00"s);
    ASSERT_EQ(chmod(Input().c_str(), 0200), 0);
    GenSetup setup;
    setup.bEnforcePermissions = true;
    if (RunShell("cat '" + Input() + "'", setup).nStatus == 0) {
        GTEST_SKIP() << "permissions cannot be enforced here";
    }
    ExpectRefusedAsEitherInput(Input(), "Permission denied", setup);
}

// The .cpp template of 500 MB reaches the file whole: the file is the same as with a short
// template, longer by exactly the bytes added, with the same beginning and end. It is the test
// of a large document read whole too, which the desktop program opens the same way.
TEST_F(InputFilesTest, TemplateDocumentOf500MB) {
    const std::uint64_t nBytes = 500 * kMegabyte;
    const std::uint64_t nShort = std::strlen(LargeTemplateDocument::kFirstLine) +
                                 std::strlen(LargeTemplateDocument::kLastLine);
    LargeTemplateDocument::Write(Input(), nShort);
    ASSERT_EQ(RunExample({"-t", Input()}).nStatus, 0);
    const std::string shortH = ReadFileBytes(H());
    const std::string shortCpp = ReadFileBytes(Cpp());
    const size_t nHeadLength = shortCpp.find(" starts here\r\n") + 14;
    const size_t nTailLength = shortCpp.size() - nHeadLength;
    ASSERT_NE(shortCpp.find("// CShape starts here\r\n// and ends here\r\n"), std::string::npos);

    LargeTemplateDocument::Write(Input(), nBytes);
    const GenResult result = RunExample({"-t", Input()});
    fs::remove(Input());
    EXPECT_EQ(result.nStatus, 0);
    EXPECT_EQ(result.strErr, Questions());
    EXPECT_EQ(ReadFileBytes(H()), shortH);
    EXPECT_EQ(fs::file_size(Cpp()), shortCpp.size() + nBytes - nShort);
    EXPECT_EQ(ReadFileRange(Cpp(), 0, nHeadLength), shortCpp.substr(0, nHeadLength));
    EXPECT_EQ(ReadFileRange(Cpp(), fs::file_size(Cpp()) - nTailLength, nTailLength),
              shortCpp.substr(nHeadLength));
}

// Too little memory for the 500 MB template: while it is read, or later, for the copies the run
// makes of it.
TEST_F(InputFilesTest, TemplateDocumentOf500MBWithLittleMemory) {
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "no address space limit under the sanitizer";
    LargeTemplateDocument::Write(Input(), 500 * kMegabyte);
    const struct {
        rlim_t nLimit;
        int nStatus;
        std::string strErr;
    } cases[] = {
        {256 * kMegabyte, 2, "Not enough memory to open \"" + Input() + "\".\n"},
        {768 * kMegabyte, 1, "No Memory\n"},
    };
    WriteOldFiles(m_dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLimit);
        GenSetup setup;
        setup.nAddressSpaceLimit = c.nLimit;
        const GenResult result = RunExample({"-t", Input()}, setup);
        EXPECT_EQ(result.nStatus, c.nStatus);
        EXPECT_EQ(result.strErr, c.strErr);
    }
    ExpectOldFilesOnly(m_dir, 1);
}

// Every one of 100,000 members reaches both files, in order; a fault in the last one is found
// and named.
TEST_F(InputFilesTest, DescriptionWith100000Members) {
    constexpr int kMembers = 100000;
    std::string json = R"({"members": [)";
    std::string declarations;
    std::string assignments;
    for (int i = 0; i < kMembers; ++i) {
        const std::string name = "m_n" + std::to_string(i);
        json += std::string(i ? ", " : "") + R"({"name": ")" + name + R"(", "type": "int"})";
        declarations += "\tint\t" + name + ";\r\n";
        assignments += "\t" + name + " = T." + name + ";\r\n";
    }
    WriteFileBytes(Input(), json + "]}");
    const GenResult result = RunExample({Input()});
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    EXPECT_NE(ReadFileBytes(H()).find(declarations), std::string::npos);
    EXPECT_NE(ReadFileBytes(Cpp()).find(assignments), std::string::npos);

    WriteOldFiles(m_dir);
    WriteFileBytes(Input(), json + R"(, {"kind": 5}]})");
    const GenResult damaged = RunExample({Input()});
    EXPECT_EQ(damaged.nStatus, 2);
    EXPECT_EQ(damaged.strErr, "quillmark-gen: " + Input() +
                                  ": members[100000].kind: expected \"Data\", \"Pointer\", "
                                  "\"Const Pointer\", \"Reference\", \"Const Reference\" or 0 "
                                  "to 4\n");
    ExpectOldFilesOnly(m_dir, 1);
}

// Text that is no JSON after 100,000 members: the message is the one the whole text gives,
// from a file (read again for it, its memory given back as it was parsed) as from a stream.
TEST_F(InputFilesTest, DescriptionOf100000MembersThatIsNoJsonAtItsEnd) {
    std::string json = R"({"members": [)";
    for (int i = 0; i < 100000; ++i) {
        json += std::string(i ? ", " : "") + R"({"name": "m_n)" + std::to_string(i) +
                R"(", "type": "int"})";
    }
    json += R"(] "project": "x"})";
    std::string strMessage;
    try {
        DescriptionReader{json};
        FAIL() << "accepted";
    } catch (const DescriptionError& e) {
        strMessage = e.what();
    }
    ASSERT_EQ(strMessage.rfind("not valid JSON: ", 0), 0u) << strMessage;
    WriteFileBytes(Input(), json);
    WriteOldFiles(m_dir);
    GenSetup piped;
    piped.strStdin = json;
    const GenResult fromFile = RunExample({Input()});
    const GenResult fromStream = RunExample({"-"}, piped);
    EXPECT_EQ(fromFile.nStatus, 2);
    EXPECT_EQ(fromFile.strErr, "quillmark-gen: " + Input() + ": " + strMessage + "\n");
    EXPECT_EQ(fromStream.nStatus, 2);
    EXPECT_EQ(fromStream.strErr, "quillmark-gen: standard input: " + strMessage + "\n");
    ExpectOldFilesOnly(m_dir, 1);
}

// A pipe, standard input by name or by "-": read to its end, every byte used.
TEST_F(InputFilesTest, StreamsAreReadToTheirEnd) {
    const std::string document = "\x0A// piped\r\n"s + "\x0E// piped too\r\n";
    const std::string description = R"({"members": [{"name": "m_nPiped", "type": "int"}]})";
    const struct {
        std::vector<std::string> args;
        std::string strStdin;
        std::string strInHeader;
    } cases[] = {
        {{"-t", "-"}, document, "// piped\r\n"},
        {{"-t", "/dev/stdin"}, document, "// piped\r\n"},
        {{"/dev/stdin"}, description, "\tint\tm_nPiped;\r\n"},
        {{"-"}, description, "\tint\tm_nPiped;\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        GenSetup setup;
        setup.strStdin = c.strStdin;
        fs::remove(H());
        fs::remove(Cpp());
        const GenResult result = RunExample(c.args, setup);
        EXPECT_EQ(result.nStatus, 0) << result.strErr;
        EXPECT_NE(ReadFileBytes(H()).find(c.strInHeader), std::string::npos);
    }
    EXPECT_NE(ReadFileBytes(Cpp()).find("m_nPiped"), std::string::npos);
}

// A FIFO that nobody writes is refused at once, never waited for.
TEST_F(InputFilesTest, FifoWithoutWriterIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(Input().c_str(), 0600), 0);
    ExpectRefusedAsEitherInput(Input(), "not a regular file");
}

// A stream that does not end stops at the limit of its kind: 1 GB for a template document,
// 64 MB for a description. In a batch, the later descriptions still run.
TEST_F(InputFilesTest, EndlessStreamIsRefusedAtItsLimit) {
    WriteOldFiles(m_dir);
    const GenResult templates = RunExample({"-t", "/dev/zero"});
    EXPECT_EQ(templates.nStatus, 2);
    EXPECT_EQ(templates.strErr, "Cannot open \"/dev/zero\": over the limit of 1 GB.\n");
    ExpectOldFilesOnly(m_dir);

    const std::string next = m_dir.File("next.json");
    WriteFileBytes(
        next, R"({"spec": {"className": "CNext", "fileName": ")" + m_dir.File("Next") + R"("}})");
    const GenResult batch = RunGen({"/dev/zero", next});
    EXPECT_EQ(batch.nStatus, 2);
    EXPECT_EQ(batch.strErr, "quillmark-gen: /dev/zero: cannot be read: over the limit of 64 MB\n");
    EXPECT_NE(ReadFileBytes(m_dir.File("Next.h")).find("class CNext"), std::string::npos);
}

// No folder is made on the way: the run stops at the first file it cannot create, and says
// which and why.
TEST_F(InputFilesTest, OutputFoldersThatDoNotExist) {
    WriteFileBytes(m_dir.File("plain"), "keep\n");
    const struct {
        const char* pszOutput;
        const char* pszReason;  // the system's, on the line after the message
    } cases[] = {{"missing/Shape", "No such file or directory"},
                 {"missing/deeper/Shape", "No such file or directory"},
                 {"plain/Shape", "Not a directory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszOutput);
        const GenResult result = RunGen({"-c", "CShape", "-o", m_dir.File(c.pszOutput)});
        EXPECT_EQ(result.nStatus, 1);
        EXPECT_EQ(result.strErr,
                  "I/O Error\n" + m_dir.File(c.pszOutput) + ".cpp: " + c.pszReason + "\n");
    }
    EXPECT_EQ(ReadFileBytes(m_dir.File("plain")), "keep\n");
    EXPECT_EQ(EntriesIn(m_dir.path()), 1u);
}

}  // namespace

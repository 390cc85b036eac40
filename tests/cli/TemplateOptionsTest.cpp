// Templates kept as plain files beside the sources (--h-template, --cpp-template) and the
// template document made from the templates in effect (--write-templates), through the real
// binary.
#include <gtest/gtest.h>

#include <filesystem>

#include "GenProcess.h"
#include "document/DefaultTemplates.h"
#include "support/TempDir.h"
#include "support/TemplateDocumentBytes.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Text as editors leave it: LF lines, a CR LF line, a byte that is no UTF-8, no last line end.
const std::string kHText = "// <ClassName> of <FileName>.h\n// (c) the team\r\n// caf\xE9";
// Unlike kHText this one has LF throughout and ends its last line, so the two files differ in how
// they finish.
const std::string kCppText = "// <Today>\n#include \"stdafx.h\"\n";

// Each test gets a fresh folder holding just header.txt and source.txt. The entry counts below
// start from these two, so another file written in SetUp changes every one of them.
class TemplateOptionsTest : public testing::Test {
protected:
    // The folder becomes the working folder of the run, which lets the tests give bare names such
    // as header.txt on the command line and find the same files again through File().
    void SetUp() override {
        WriteFileBytes(File("header.txt"), kHText);
        WriteFileBytes(File("source.txt"), kCppText);
        m_setup.strWorkDir = m_dir.path().string();
    }

    std::string File(const std::string& strName) const { return m_dir.File(strName); }

    GenResult Run(std::vector<std::string> args) const { return RunGen(args, m_setup); }

    TempDir m_dir;
    GenSetup m_setup;
};

// Generates the same class twice, first from the plain files and then from a document holding the
// same bytes, and compares the results. The document is the yardstick: a plain file must not have
// its line ends or odd bytes altered on the way.
TEST_F(TemplateOptionsTest, TemplateFilesAreTakenAsTheyAre) {
    const GenResult files = Run({"-c", "CShape", "-o", "Shape", "--h-template", "header.txt",
                                 "--cpp-template", "source.txt"});
    ASSERT_EQ(files.nStatus, 0) << files.strErr;
    // Both files are read into memory here because the second run writes over them.
    const std::string header = ReadFileBytes(File("Shape.h"));
    const std::string implementation = ReadFileBytes(File("Shape.cpp"));

    WriteFileBytes(File("house.qmk"), TemplateDocumentBytes(kHText, kCppText));
    // Shape.h and Shape.cpp are there from the first run, so -y is needed to let this one replace
    // them.
    const GenResult document = Run({"-y", "-c", "CShape", "-o", "Shape", "-t", "house.qmk"});
    ASSERT_EQ(document.nStatus, 0) << document.strErr;
    EXPECT_EQ(ReadFileBytes(File("Shape.h")), header) << "the same as the document's";
    EXPECT_EQ(ReadFileBytes(File("Shape.cpp")), implementation);
    // With the names filled in, "<ClassName> of <FileName>.h" becomes "CShape of Shape.h". The LF,
    // the CR LF and the byte E9 come through as they were, and the last line, which had no end in
    // the template, is followed by CR LF in the header.
    EXPECT_NE(header.find("// CShape of Shape.h\n// (c) the team\r\n// caf\xE9\r\n"),
              std::string::npos);
}

// Compares the written document byte for byte with the expected one for each way of choosing
// templates.
TEST_F(TemplateOptionsTest, WritesTheDocumentOfTheTemplatesInEffectAndNothingElse) {
    const std::string strDefaultH(DefaultTemplates::kHFileHeader);
    const std::string strDefaultCpp(DefaultTemplates::kCppFileHeader);
    // 300 slashes and the CR LF make 302 bytes, more than a single length byte can count.
    const std::string strOther = std::string(300, '/') + "\r\n";  // a three-byte length
    WriteFileBytes(File("other.qmk"), TemplateDocumentBytes("// other\r\n", strOther));
    // Header and source templates are chosen separately. With no option both are the defaults;
    // --cpp-template alone leaves the default header; and --h-template beside -t replaces only the
    // header half of other.qmk, whose 302-byte source half is kept.
    const struct {
        std::vector<std::string> templates;
        std::string strDocument;
    } cases[] = {
        {{}, TemplateDocumentBytes(strDefaultH, strDefaultCpp)},
        {{"--h-template", "header.txt", "--cpp-template", "source.txt"},
         TemplateDocumentBytes(kHText, kCppText)},
        {{"--cpp-template", "source.txt"}, TemplateDocumentBytes(strDefaultH, kCppText)},
        {{"-t", "other.qmk", "--h-template", "header.txt"},
         TemplateDocumentBytes(kHText, strOther)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strDocument.substr(1, 20));
        std::vector<std::string> args = {"--write-templates", "house.qmk"};
        args.insert(args.end(), c.templates.begin(), c.templates.end());
        const GenResult result = Run(args);
        EXPECT_EQ(result.nStatus, 0) << result.strErr;
        // No -y is given, and nothing may be asked either, since house.qmk does not exist when a
        // round starts.
        EXPECT_EQ(result.strErr, "");
        EXPECT_EQ(ReadFileBytes(File("house.qmk")), c.strDocument);
        // The four are header.txt, source.txt, other.qmk and house.qmk.
        EXPECT_EQ(EntriesIn(m_dir.path()), 4u) << "the document, and no class";
        // Without this the next round would meet an existing document and stop at the question.
        fs::remove(File("house.qmk"));
    }
}

// The question goes to the error output whether or not -y is given; the option only decides the
// answer. Refused, the run ends with status 1 and the old bytes stay.
TEST_F(TemplateOptionsTest, AnExistingDocumentIsAskedAbout) {
    WriteFileBytes(File("house.qmk"), "old");
    const std::string strQuestion = "house.qmk\nThis file exist.\nReplace it?\n";
    const GenResult no = Run({"--write-templates", "house.qmk", "--h-template", "header.txt"});
    EXPECT_EQ(no.nStatus, 1);
    EXPECT_EQ(no.strErr, strQuestion);
    EXPECT_EQ(ReadFileBytes(File("house.qmk")), "old");

    // This run names no template, so the document must hold the defaults and not the header.txt of
    // the refused run.
    const GenResult yes = Run({"-y", "--write-templates", "house.qmk"});
    EXPECT_EQ(yes.nStatus, 0) << yes.strErr;
    EXPECT_EQ(yes.strErr, strQuestion);
    EXPECT_EQ(ReadFileBytes(File("house.qmk")),
              TemplateDocumentBytes(std::string(DefaultTemplates::kHFileHeader),
                                    std::string(DefaultTemplates::kCppFileHeader)));
    EXPECT_EQ(EntriesIn(m_dir.path()), 3u) << "no temporary file left";
}

// Status 2 stands for a command line or an input that is refused, status 1 for a document that
// could not be saved. The texts are compared whole, so a reworded message has to be changed here
// too.
TEST_F(TemplateOptionsTest, Refusals) {
    // The folder serves twice, as a template that cannot be read and as a document that cannot be
    // replaced.
    fs::create_directory(m_dir.path() / "folder");
    const struct {
        std::vector<std::string> args;
        int nStatus;
        std::string strErr;
    } cases[] = {
        {{"-c", "CShape", "-o", "Shape", "--h-template", "missing.txt"},
         2,
         "quillmark-gen: missing.txt: cannot be read: No such file or directory\n"},
        {{"--write-templates", "house.qmk", "--cpp-template", "folder"},
         2,
         "quillmark-gen: folder: cannot be read: Is a directory\n"},
        {{"--write-templates", "house.qmk", "-c", "CShape", "-o", "Shape"},
         2,
         "quillmark-gen: --write-templates writes the template document and nothing else: give "
         "no description and no option of a run with it\n"},
        {{"--write-templates", "house.qmk", "--dry-run"},
         2,
         "quillmark-gen: --write-templates writes the template document and nothing else: give "
         "no description and no option of a run with it\n"},
        {{"--write-templates", "house.qmk", "--header-ext", ".hpp"},
         2,
         "quillmark-gen: --write-templates writes the template document and nothing else: give "
         "no description and no option of a run with it\n"},
        {{"-c", "CShape", "-o", "Shape", "--h-template", "-", "--cpp-template", "-"},
         2,
         "quillmark-gen: standard input can be read once: give - for one input only\n"},
        {{"-o", "Shape", "-t", "-", "-"},
         2,
         "quillmark-gen: standard input can be read once: give - for one input only\n"},
        {{"--write-templates", "-"},
         2,
         "quillmark-gen: --write-templates: - is no file; name the template document to write\n"},
        {{"--write-templates", "folder"},
         1,
         "folder\nThis file exist.\nReplace it?\nCannot save \"folder\": Is a directory.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strErr);
        std::vector<std::string> args = c.args;
        // With -y no row can fail merely for want of an answer. The last row shows it: the
        // question is printed, taken as yes, and the save itself then fails.
        args.push_back("-y");
        const GenResult result = Run(args);
        EXPECT_EQ(result.nStatus, c.nStatus);
        EXPECT_EQ(result.strErr, c.strErr);
        // The three are the two template files and the folder.
        EXPECT_EQ(EntriesIn(m_dir.path()), 3u) << "nothing written";
    }
}

}  // namespace

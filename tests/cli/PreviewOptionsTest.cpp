// quillmark-gen's extra options through the real binary: previews, diffs, batches, line ends
// and the effective description.
#include <gtest/gtest.h>

#include <filesystem>

#include "GenProcess.h"
#include "support/TempDir.h"
#include "support/TemplateDocumentBytes.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// The question as the program prints it right after the path of an existing file, so a test
// expects H() + kReplaceTail. The comparison is byte for byte: the wording has to stay as the
// program prints it, odd spelling included.
const std::string kReplaceTail = "\nThis file exist.\nReplace it?\n";

// The expected texts have CR LF line ends, as the program writes them when no --line-ends is
// given. They are compared whole, so a changed byte in the output needs a changed file there.
std::string Golden(const std::string& name) { return TestData("worked/" + name); }

// Drops a CR only when an LF follows it, so "a\r\nb\rc" becomes "a\nb\rc". The bound on i + 1
// keeps a CR that is the last character.
std::string WithLf(std::string text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
    }
    return result;
}

// Each test gets a fixture, and so a folder, of its own. That lets a test count the folder's
// entries and know which questions to expect.
class PreviewOptionsTest : public testing::Test {
protected:
    // The value for -o, without an extension: the program adds .h and .cpp to it, which gives the
    // two paths below.
    std::string Out() const { return m_dir.File("Shape"); }
    std::string H() const { return m_dir.File("Shape.h"); }
    std::string Cpp() const { return m_dir.File("Shape.cpp"); }

    // Runs the one example whose output the expected files hold; a test adds just the options it
    // is about. The setup serves for standard input or for joining the two output streams.
    GenResult RunExample(std::vector<std::string> extra, const GenSetup& setup = {}) const {
        std::vector<std::string> args = {"-c", "CShape", "-b", "CObject", "-o", Out()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGen(args, setup);
    }

    TempDir m_dir;
};

TEST_F(PreviewOptionsTest, DryRunPrintsBothTextsAndWritesNothing) {
    const GenResult result = RunExample({"--dry-run"});
    EXPECT_EQ(result.nStatus, 0);
    EXPECT_EQ(result.strErr, "");
    // The whole output is compared, which fixes the order, header first, and shows that nothing
    // but the headings and the two texts is printed.
    EXPECT_EQ(result.strOut, "==> " + H() + " <==\n" + Golden("Shape.h") + "==> " + Cpp() +
                                 " <==\n" + Golden("Shape.cpp"));
    // An empty folder also rules out temporary files left beside the pair.
    EXPECT_EQ(EntriesIn(m_dir.path()), 0u);
}

TEST_F(PreviewOptionsTest, DryRunAloneAsksNothingAndWithAnAnswerAsksAsUsual) {
    // In a run that writes, this header would bring up the question whether to replace it.
    WriteFileBytes(H(), "old header\n");
    const GenResult alone = RunExample({"--dry-run"});
    EXPECT_EQ(alone.nStatus, 0);
    EXPECT_EQ(alone.strErr, "");
    EXPECT_NE(alone.strOut.find("==> " + Cpp() + " <=="), std::string::npos);

    // Giving an answer brings the question back: it goes to the error stream, and No ends the run
    // with status 1 before either text is printed.
    const GenResult no = RunExample({"--dry-run", "--no"});
    EXPECT_EQ(no.nStatus, 1);
    EXPECT_EQ(no.strErr, H() + kReplaceTail);
    EXPECT_EQ(no.strOut, "");
    EXPECT_EQ(ReadFileBytes(H()), "old header\n");
    EXPECT_EQ(EntriesIn(m_dir.path()), 1u);
}

TEST_F(PreviewOptionsTest, DryRunStillChecksTheNames) {
    const GenResult result = RunGen({"-c", "2D", "-o", Out(), "--dry-run"});
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strErr, "\"2D\" isn't definitly valid class name.\nThink again!\n");
    EXPECT_EQ(result.strOut, "");
}

TEST_F(PreviewOptionsTest, DryRunDiffShowsOnlyWhatWouldChange) {
    std::string header = Golden("Shape.h");
    // The 7 is the length of "Author:", so the name is added and the rest of the line stays. If
    // the expected file lost that word, find would return npos and replace would throw.
    header.replace(header.find("Author:"), 7, "Author: Ada");
    WriteFileBytes(H(), header);
    WriteFileBytes(Cpp(), Golden("Shape.cpp"));  // unchanged: no diff
    const GenResult result = RunExample({"--dry-run", "--diff"});
    EXPECT_EQ(result.nStatus, 0);
    EXPECT_EQ(result.strErr, "");
    EXPECT_EQ(result.strOut, "--- " + H() + "\n+++ " + H() +
                                 " (new)\n"
                                 "@@ -4,7 +4,7 @@\n"
                                 " // Header File Shape.h\r\n"
                                 " // class CShape\r\n"
                                 " //\r\n"
                                 "-// 05/03/1996 14:07                             Author: Ada\r\n"
                                 "+// 05/03/1996 14:07                             Author:\r\n"
                                 " " +
                                 std::string(67, '/') +
                                 "\r\n"
                                 " \r\n"
                                 " #ifndef __CShape_H\r\n");
    EXPECT_EQ(ReadFileBytes(H()), header);
}

TEST_F(PreviewOptionsTest, DryRunDiffOfANewFileAddsEveryLine) {
    const GenResult result = RunExample({"--dry-run", "--diff"});
    EXPECT_EQ(result.nStatus, 0);
    // A missing file counts as an empty old text, hence "-0,0", and all 36 lines of the header are
    // additions. Comparing the position with 0 demands that the output begins with this.
    EXPECT_EQ(result.strOut.find("--- " + H() + "\n+++ " + H() + " (new)\n@@ -0,0 +1,36 @@\n+"), 0u)
        << result.strOut;
    EXPECT_NE(result.strOut.find("--- " + Cpp()), std::string::npos);
    EXPECT_EQ(EntriesIn(m_dir.path()), 0u);
}

TEST_F(PreviewOptionsTest, DiffComesBeforeEachQuestion) {
    WriteFileBytes(H(), "old header\n");
    WriteFileBytes(Cpp(), "old implementation\n");
    GenSetup setup;
    // Diffs and questions go to different streams. Only when both are caught in one can their
    // positions show which came first.
    setup.bErrorIntoOutput = true;
    const GenResult result = RunExample({"--diff", "--yes"}, setup);
    EXPECT_EQ(result.nStatus, 0);
    const size_t hDiff = result.strOut.find("-old header\n");
    const size_t hQuestion = result.strOut.find(H() + kReplaceTail);
    const size_t cppDiff = result.strOut.find("-old implementation\n");
    const size_t cppQuestion = result.strOut.find(Cpp() + kReplaceTail);
    EXPECT_LT(hDiff, hQuestion);
    EXPECT_LT(hQuestion, cppDiff);
    EXPECT_LT(cppDiff, cppQuestion);
    // npos is the largest size_t, so the comparison before this one would also hold if the last
    // question were missing. Once this one is known to be found, the chain proves that the other
    // three were found too.
    EXPECT_NE(cppQuestion, std::string::npos) << result.strOut;
    EXPECT_EQ(ReadFileBytes(H()), Golden("Shape.h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), Golden("Shape.cpp"));
}

TEST_F(PreviewOptionsTest, DiffAndNoToTheHeaderLeavesBoth) {
    WriteFileBytes(H(), "old header\n");
    WriteFileBytes(Cpp(), "old implementation\n");
    // No to the header settles the pair: the implementation is neither compared nor asked about,
    // and the status is 1.
    const GenResult result = RunExample({"--diff", "-n"});
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strErr, H() + kReplaceTail);
    EXPECT_EQ(result.strOut.find("--- " + H()), 0u);
    EXPECT_EQ(result.strOut.find("--- " + Cpp()), std::string::npos);
    EXPECT_EQ(ReadFileBytes(H()), "old header\n");
    EXPECT_EQ(ReadFileBytes(Cpp()), "old implementation\n");
}

TEST_F(PreviewOptionsTest, LineEnds) {
    const GenResult lf = RunExample({"--line-ends", "lf"});
    EXPECT_EQ(lf.nStatus, 0) << lf.strErr;
    EXPECT_EQ(ReadFileBytes(H()), WithLf(Golden("Shape.h")));
    EXPECT_EQ(ReadFileBytes(Cpp()), WithLf(Golden("Shape.cpp")));

    // The pair of the run before is still there, so this run needs --yes to replace it.
    const GenResult crlf = RunExample({"--line-ends", "crlf", "--yes"});
    EXPECT_EQ(crlf.nStatus, 0);
    EXPECT_EQ(ReadFileBytes(H()), Golden("Shape.h"));

    EXPECT_EQ(RunExample({"--line-ends", "cr"}).nStatus, 2);
}

// Templates typed on Linux hold LF lines, the built-in pieces CR LF: an explicit --line-ends
// makes every line end the one asked for; without it the bytes stay as composed. A CR alone
// ends no line and stays.
TEST_F(PreviewOptionsTest, AnExplicitLineEndIsEveryLinesEnd) {
    // The header mixes both line ends, so each setting has something to change or to keep. The CR
    // in the other text stands in the middle of a line.
    const std::string strH = "// <ClassName>\n// by hand\r\n";
    const std::string strCpp = "// lone\rCR\n";
    const std::string doc = m_dir.File("lf.qmk");
    WriteFileBytes(doc, TemplateDocumentBytes(strH, strCpp));
    const struct {
        std::vector<std::string> lineEnds;
        std::string strHeaderLines;
        const char* pszAbsent;  // a line end found nowhere in the texts; none to look for
    } cases[] = {
        {{}, "// CShape\n// by hand\r\n", nullptr},
        {{"--line-ends", "crlf"}, "// CShape\r\n// by hand\r\n", "\n"},
        {{"--line-ends", "lf"}, "// CShape\n// by hand\n", "\r\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"-t", doc, "--dry-run"};
        args.insert(args.end(), c.lineEnds.begin(), c.lineEnds.end());
        const GenResult result = RunExample(args);
        ASSERT_EQ(result.nStatus, 0) << result.strErr;
        // The headings end in LF whatever the option says, so they are cut out before the line
        // ends of the texts are looked at.
        std::string texts = result.strOut;
        for (const std::string& heading : {"==> " + H() + " <==\n", "==> " + Cpp() + " <==\n"}) {
            ASSERT_NE(texts.find(heading), std::string::npos);
            texts.erase(texts.find(heading), heading.size());
        }
        EXPECT_NE(texts.find(c.strHeaderLines), std::string::npos) << texts;
        // Searched for without its line end, which differs from case to case.
        EXPECT_NE(texts.find("// lone\rCR"), std::string::npos);
        // Every CR LF contains an LF, so a plain search for "\n" would fail on correct text.
        // Instead each LF is checked for a CR before it; a CR LF that should be absent can be
        // searched for directly.
        if (c.pszAbsent && std::string_view(c.pszAbsent) == "\n") {
            for (size_t i = texts.find('\n'); i != std::string::npos; i = texts.find('\n', i + 1)) {
                EXPECT_EQ(texts[i - 1], '\r') << "a line ending in LF alone, at " << i;
            }
        } else if (c.pszAbsent) {
            EXPECT_EQ(texts.find(c.pszAbsent), std::string::npos) << texts;
        }
    }
}

TEST_F(PreviewOptionsTest, BatchRunsEachDescriptionInOrder) {
    const auto description = [&](const std::string& name, const std::string& className) {
        const std::string path = m_dir.File(name + ".json");
        WriteFileBytes(path, R"({"spec": {"className": ")" + className + R"(", "fileName": ")" +
                                 m_dir.File(name) + R"("}})");
        return path;
    };
    const std::string first = description("first", "CFirst");
    // The bad name stands in the middle, so that the third pair shows the batch going on after a
    // failure.
    const std::string second = description("second", "2D");
    const std::string third = description("third", "CThird");
    const GenResult result = RunGen({first, second, third});
    EXPECT_EQ(result.nStatus, 1);
    // A run with something to say is headed by its description's path; the two that succeed print
    // nothing.
    EXPECT_EQ(result.strErr,
              second + ":\n\"2D\" isn't definitly valid class name.\nThink again!\n");
    EXPECT_TRUE(fs::exists(m_dir.File("first.h")));
    EXPECT_FALSE(fs::exists(m_dir.File("second.h")));
    EXPECT_TRUE(fs::exists(m_dir.File("third.cpp")));

    // Every run asks its own questions; the status is the highest, a description error's 2.
    WriteFileBytes(second, "{\"spec\": 1}");
    // The first and third headers exist by now, so each asks and the No gives 1, while the second
    // description gives 2. The description error carries the program's name in front instead of a
    // heading line.
    const GenResult again = RunGen({"--no", first, second, third});
    EXPECT_EQ(again.nStatus, 2);
    EXPECT_EQ(again.strErr, first + ":\n" + m_dir.File("first.h") + kReplaceTail +
                                "quillmark-gen: " + second + ": spec: expected an object\n" +
                                third + ":\n" + m_dir.File("third.h") + kReplaceTail);
}

TEST_F(PreviewOptionsTest, NamesAreRefusedWithSeveralDescriptions) {
    const GenResult result = RunGen({"-c", "CShape", "a.json", "b.json"});
    EXPECT_EQ(result.nStatus, 2);
    // Status 2 also stands for a description error, so the message is what shows that the names
    // were the reason.
    EXPECT_NE(result.strErr.find("-c, -b and -o"), std::string::npos);
}

TEST_F(PreviewOptionsTest, PrintedDescriptionGivesTheSameFiles) {
    const std::string members = TestDataPath("members/Shape.json");
    const GenResult printed = RunGen({"--print-description", "-o", Out(), "-b", "CWnd", members});
    EXPECT_EQ(printed.nStatus, 0);
    EXPECT_EQ(printed.strErr, "");
    EXPECT_EQ(EntriesIn(m_dir.path()), 0u);
    EXPECT_NE(printed.strOut.find("\"baseClassName\": \"CWnd\""), std::string::npos);
    EXPECT_NE(printed.strOut.find("\"hasBaseClass\": true"), std::string::npos);

    GenSetup setup;
    // The printed text is read back through "-" with no other option, so the output path and the
    // base class given on the command line must both have been written into it.
    setup.strStdin = printed.strOut;
    ASSERT_EQ(RunGen({"-"}, setup).nStatus, 0);
    const std::string fromPrinted = ReadFileBytes(H()) + ReadFileBytes(Cpp());
    // The same run straight from the options, over the files just written, hence --yes. Equal
    // bytes mean that the printed description lost nothing that shapes the files.
    ASSERT_EQ(RunGen({"--yes", "-o", Out(), "-b", "CWnd", members}).nStatus, 0);
    EXPECT_EQ(ReadFileBytes(H()) + ReadFileBytes(Cpp()), fromPrinted);
}

}  // namespace

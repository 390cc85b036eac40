/*
 * Runs Generate on example descriptions in a temporary folder and checks its result, its message
 * boxes, the files on disk and what it wrote back into the description. The fixture supplies the
 * folder, a fixed clock, the file templates and a scripted message box service, whose answers must
 * be queued before the run. The first tests cover successful output, name checks, questions about
 * existing files and template placeholders. The later ones provoke failures, from a missing folder
 * to memory running out at each allocation, and expect the old files to remain as they were.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "Faults.h"
#include "GenerationTestSupport.h"
#include "document/CQuillmarkFileInfo.h"
#include "generation/Generate.h"
#include "model/ClassDescription.h"
#include "support/OldFiles.h"
#include "support/ReproducibleClock.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// The messages are compared byte for byte, spelling included, so a change of wording in the run
// has to be made here as well.
const char* const kIdentical = "Names of the class and his father are identical.\nThink again!";
const char* const kWithoutName = "What want You do\nwith the class without name?\nThink again!";
// Starts with the closing quote of the name: a case puts the opening quote and the name, as shown
// to the user, before it.
const char* const kInvalidTail = "\" isn't definitly valid class name.\nThink again!";
const char* const kReplaceTail = "\nThis file exist.\nReplace it?";

// Each test gets its own empty folder and its own service. A service constructed later in a test
// receives the messages instead of m_boxes; tests that loop rely on this to count from zero in
// each round.
class GenerateTest : public testing::Test {
protected:
    // The worked example into dir/Shape.h and dir/Shape.cpp.
    ClassDescription Example(ClassDescription desc = WorkedExample()) const {
        // The name carries no extension, since the run appends .h and .cpp itself. The description
        // is taken by value, so the caller's one is not changed.
        desc.m_spec.m_strFileName = CString(m_dir.File("Shape"));
        return desc;
    }

    // Passes desc by reference, so a test can look at what the run changed in it. The templates
    // are read at the call, so a test may replace them before it.
    BOOL Run(ClassDescription& desc) const {
        return Generate(desc, m_templates.m_strHFileHeader, m_templates.m_strCppFileHeader);
    }

    std::string H() const { return m_dir.File("Shape.h"); }
    std::string Cpp() const { return m_dir.File("Shape.cpp"); }

    // The generated text holds the date and time. With this clock it is 05/03/1996 14:07 in each
    // run, which lets the files be compared with stored ones.
    ReproducibleClock m_clock;
    TempDir m_dir;
    CQuillmarkFileInfo m_templates = DefaultFileInfo();
    ScriptedMessageBoxService m_boxes;
};

// The folder is empty, so there is nothing to ask about and no answer is queued.
TEST_F(GenerateTest, WorkedExampleGivesTheGoldenFilesWithoutAMessage) {
    ClassDescription desc = Example();
    EXPECT_EQ(Run(desc), TRUE);
    EXPECT_TRUE(m_boxes.Messages().empty());
    EXPECT_EQ(ReadFileBytes(H()), TestData("worked/Shape.h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), TestData("worked/Shape.cpp"));
}

// The same comparison for a description that has members.
TEST_F(GenerateTest, MembersExampleGivesTheGoldenFiles) {
    ClassDescription desc = Example(MembersExample());
    EXPECT_EQ(Run(desc), TRUE);
    EXPECT_EQ(ReadFileBytes(H()), TestData("members/Shape.h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), TestData("members/Shape.cpp"));
}

// An empty strMessage expects success; any other text must be the only message of the run.
struct NameCase {
    const char* pszClass;
    const char* pszBase;
    std::string strMessage;  // empty: the names pass
};

// The order of the checks shows in the first rows: two empty names count as identical, so the
// message about a missing name takes a base class to appear. The comparison heeds letter case, as
// CShape with cshape passes.
const NameCase kNameCases[] = {
    {"", "", kIdentical},
    {"CShape", "CShape", kIdentical},
    {"", "CObject", kWithoutName},
    {"2D", "", std::string("\"2D") + kInvalidTail},
    {"C Shape", "CObject", std::string("\"C Shape") + kInvalidTail},
    {"C-Shape", "", std::string("\"C-Shape") + kInvalidTail},
    {"C::Shape", "", std::string("\"C::Shape") + kInvalidTail},
    {"CList<int>", "", std::string("\"CList<int>") + kInvalidTail},
    {"C\xC3\x84", "", std::string("\"C\xC3\x84") + kInvalidTail},
    {"2D", " CObject", std::string("\"2D") + kInvalidTail},  // the class is checked first
    {"CShape", " CObject", std::string("\" CObject") + kInvalidTail},
    {"CShape", "CObject*", std::string("\"CObject*") + kInvalidTail},
    // A name cannot forge lines of the message or turn its text around: shown escaped.
    {"C\nThink again!", "", std::string("\"C\\x0aThink again!") + kInvalidTail},
    {"C\xE2\x80\xAEtxt.exe", "", std::string("\"C\\xe2\\x80\\xaetxt.exe") + kInvalidTail},
    {"CShape", "C\tB\r", std::string("\"C\\x09B\\x0d") + kInvalidTail},
    {"_", "", ""},
    {"_1", "__a9", ""},
    {"CShape", "cshape", ""},
    {"x9", "", ""},
    // C++20 keywords and the alternative tokens are no class names; the class comes first.
    {"class", "int", std::string("\"class") + kInvalidTail},
    {"CShape", "int", std::string("\"int") + kInvalidTail},
    {"char8_t", "", std::string("\"char8_t") + kInvalidTail},
    {"co_await", "", std::string("\"co_await") + kInvalidTail},
    {"CShape", "consteval", std::string("\"consteval") + kInvalidTail},
    {"concept", "requires", std::string("\"concept") + kInvalidTail},
    {"CShape", "constinit", std::string("\"constinit") + kInvalidTail},
    {"and", "", std::string("\"and") + kInvalidTail},
    {"CShape", "bitor", std::string("\"bitor") + kInvalidTail},
    {"not_eq", "CObject", std::string("\"not_eq") + kInvalidTail},
    {"xor_eq", "", std::string("\"xor_eq") + kInvalidTail},
    // Keywords by their letters only, longer words and words special only in places pass.
    {"Class", "INT", ""},
    {"classes", "int_", ""},
    {"_and", "bitor2", ""},
    {"override", "final", ""},
    {"import", "module", ""},
};

TEST_F(GenerateTest, NameChecksInTheirOrderWithTheirMessages) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(std::string("class \"") + c.pszClass + "\" base \"" + c.pszBase + "\"");
        // A new service for each row, so that the row's message is number 0 and earlier ones do
        // not count.
        ScriptedMessageBoxService boxes;
        ClassDescription desc = Example();
        desc.m_spec.m_strClassName = c.pszClass;
        desc.m_spec.m_strBaseClassName = c.pszBase;
        const BOOL bResult = Run(desc);
        if (c.strMessage.empty()) {
            EXPECT_EQ(bResult, TRUE);
            EXPECT_TRUE(boxes.Messages().empty());
            // Without removing both files, the next row that passes would be asked whether to
            // replace them, and the rows that fail would not find the folder empty.
            fs::remove(H());
            fs::remove(Cpp());
            continue;
        }
        // A refused name ends the run before it touches the folder: one message with just an OK
        // button, and no file.
        EXPECT_EQ(bResult, FALSE);
        ASSERT_EQ(boxes.Messages().size(), 1u);
        EXPECT_EQ(boxes.Messages()[0].strText.str(), c.strMessage);
        EXPECT_EQ(boxes.Messages()[0].nType, MB_OK);
        EXPECT_EQ(EntriesIn(m_dir.path()), 0u);
    }
}

// Options chosen while there was a base class: without one, the run writes the files of the
// same description with "&Father" off and kind None, and the description keeps that.
TEST_F(GenerateTest, WithoutABaseClassFatherAndTheKindAreOff) {
    ClassDescription desc = Example();
    desc.m_spec.m_strBaseClassName = "";
    // A reference into desc, not a copy: the expectations at the end read through it what the run
    // has left there.
    ClassOptions& options = desc.m_options;
    options.m_bLocalFather = options.m_bHasBaseClass = TRUE;
    options.m_nMfcKind = kMfcSerial;
    options.m_strSchema = "1";
    options.m_bMessageMap = TRUE;
    // Copied after the options are set, so that the two descriptions differ only in the two
    // options switched off below and in the folder.
    ClassDescription plain = desc;
    plain.m_options.m_bLocalFather = FALSE;
    plain.m_options.m_nMfcKind = kMfcNone;
    fs::create_directory(m_dir.path() / "plain");
    // A subfolder rather than another file name, because the file name appears in the generated
    // text and would make the files differ.
    plain.m_spec.m_strFileName = CString(m_dir.File("plain/Shape"));

    ASSERT_EQ(Run(desc), TRUE);
    ASSERT_EQ(Run(plain), TRUE);
    EXPECT_TRUE(m_boxes.Messages().empty());
    // Comparing the two pairs alone would also pass if both were wrong in the same way, so the
    // absence of the macros is checked by itself.
    EXPECT_EQ(ReadFileBytes(H()).find("PARENT"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(Cpp()).find("IMPLEMENT_"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(H()), ReadFileBytes(m_dir.File("plain/Shape.h")));
    EXPECT_EQ(ReadFileBytes(Cpp()), ReadFileBytes(m_dir.File("plain/Shape.cpp")));
    // The run switches off just the two options that need a base class; the schema and the message
    // map stay as chosen.
    EXPECT_EQ(options.m_bLocalFather, FALSE);
    EXPECT_EQ(options.m_nMfcKind, kMfcNone);
    EXPECT_EQ(options.m_strSchema, "1");
    EXPECT_EQ(options.m_bMessageMap, TRUE);
}

// The empty class name stops both runs with FALSE, yet the flags are already recomputed by then.
// First all three are TRUE without a member and must fall; then a private member must raise its
// own flag and no other.
TEST_F(GenerateTest, DataFlagsFollowTheMembersEvenWhenANameCheckStopsTheRun) {
    ClassDescription desc = Example();
    desc.m_spec.m_strClassName = "";
    desc.m_spec.m_bPublicData = desc.m_spec.m_bProtectedData = desc.m_spec.m_bPrivateData = TRUE;
    EXPECT_EQ(Run(desc), FALSE);
    EXPECT_EQ(desc.m_spec.m_bPublicData, FALSE);
    EXPECT_EQ(desc.m_spec.m_bProtectedData, FALSE);
    EXPECT_EQ(desc.m_spec.m_bPrivateData, FALSE);

    desc.m_members.AddCopy(MakeMember("m_n", "int", kKindData, kProtectionPrivate, 0, 0, ""));
    EXPECT_EQ(Run(desc), FALSE);
    EXPECT_EQ(desc.m_spec.m_bPrivateData, TRUE);
    EXPECT_EQ(desc.m_spec.m_bProtectedData, FALSE);
}

// The reverse of a flag without members: here the flag is FALSE although a protected member
// exists, and the section must still be written, or the member would be lost from the header.
TEST_F(GenerateTest, ProtectedMemberBringsItsSectionWhateverTheFlagSaid) {
    ClassDescription desc = Example();
    desc.m_members.AddCopy(MakeMember("m_n", "int", kKindData, kProtectionProtected, 0, 0, ""));
    desc.m_spec.m_bProtectedData = FALSE;
    ASSERT_EQ(Run(desc), TRUE);
    EXPECT_NE(ReadFileBytes(H()).find("protected:\r\n// Members:\r\n\tint\tm_n;\r\n"),
              std::string::npos);
}

TEST_F(GenerateTest, NoToAnExistingHeaderLeavesBothAndAsksNothingMore) {
    WriteOldFiles(m_dir);
    // Just one answer is queued, for the header. The No ends the run, so the question about the
    // implementation does not come.
    m_boxes.QueueAnswer(IDNO);
    ClassDescription desc = Example();
    EXPECT_EQ(Run(desc), FALSE);
    ASSERT_EQ(m_boxes.Messages().size(), 1u);
    EXPECT_EQ(m_boxes.Messages()[0].strText.str(), H() + kReplaceTail);
    EXPECT_EQ(m_boxes.Messages()[0].nType, MB_YESNO);
    ExpectOldFilesOnly(m_dir);
}

// A file name holding a line feed is asked about on one line, its line feed escaped.
TEST_F(GenerateTest, QuestionShowsAFileNameWithALineFeedOnItsLine) {
    // Only the header exists under this name, so it is the one asked about. The file on disk keeps
    // the real line feed; only the shown text has \x0a in its place.
    const std::string strBase = m_dir.File("Sh\nape");
    WriteFileBytes(strBase + ".h", "old header\n");
    m_boxes.QueueAnswer(IDNO);
    ClassDescription desc = Example();
    desc.m_spec.m_strFileName = CString(strBase);
    EXPECT_EQ(Run(desc), FALSE);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0].str(), m_dir.File("Sh\\x0aape.h") + kReplaceTail);
}

// With only the implementation present, the single question is about that file. The header must
// not appear either: the run writes no file until the questions are answered.
TEST_F(GenerateTest, NoToAnExistingImplementationLeavesBothUntouched) {
    WriteFileBytes(Cpp(), "old implementation\n");
    m_boxes.QueueAnswer(IDNO);
    ClassDescription desc = Example();
    EXPECT_EQ(Run(desc), FALSE);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0].str(), Cpp() + kReplaceTail);
    EXPECT_FALSE(fs::exists(H()));
    EXPECT_EQ(ReadFileBytes(Cpp()), "old implementation\n");
}

// The header is asked about first and the implementation second, which is the order the queued
// answers are used in.
TEST_F(GenerateTest, YesToBothQuestionsReplacesBoth) {
    WriteOldFiles(m_dir);
    m_boxes.QueueAnswer(IDYES);
    m_boxes.QueueAnswer(IDYES);
    ClassDescription desc = Example();
    EXPECT_EQ(Run(desc), TRUE);
    EXPECT_EQ(m_boxes.Texts().size(), 2u);
    EXPECT_EQ(m_boxes.Texts()[1].str(), Cpp() + kReplaceTail);
    EXPECT_EQ(ReadFileBytes(H()), TestData("worked/Shape.h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), TestData("worked/Shape.cpp"));
}

TEST_F(GenerateTest, ReplacingKeepsPermissionsAndLinks) {
    WriteOldFiles(m_dir);
    // A mode that differs from the usual 0644, so that a file created anew in place of the old one
    // would show.
    ASSERT_EQ(chmod(H().c_str(), 0640), 0);
    const std::string real = m_dir.File("real.cpp");
    // The old implementation moves to real.cpp and Shape.cpp becomes a link to it. The target is
    // relative, so it is looked up in the link's own folder.
    fs::rename(Cpp(), real);
    fs::create_symlink("real.cpp", Cpp());
    m_boxes.QueueAnswer(IDYES);
    m_boxes.QueueAnswer(IDYES);
    ClassDescription desc = Example();
    ASSERT_EQ(Run(desc), TRUE);
    struct stat status {};
    ASSERT_EQ(stat(H().c_str(), &status), 0);
    // The mask drops the file type from st_mode and leaves the permission, set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Both halves are needed: the link must still be a link, and the new text must have gone into
    // the file it points to.
    EXPECT_TRUE(fs::is_symlink(Cpp()));
    EXPECT_EQ(ReadFileBytes(real), TestData("worked/Shape.cpp"));
}

// A dot in the name is not taken for an extension: Shape.old becomes Shape.old.h and
// Shape.old.cpp, and both the heading and the #include use the full name without the folder.
TEST_F(GenerateTest, FileNameIsUsedAsTyped) {
    fs::create_directory(m_dir.path() / "sub");
    ClassDescription desc = Example();
    desc.m_spec.m_strFileName = CString(m_dir.File("sub/Shape.old"));
    ASSERT_EQ(Run(desc), TRUE);
    const std::string header = ReadFileBytes(m_dir.File("sub/Shape.old.h"));
    EXPECT_NE(header.find("// Header File Shape.old.h\r\n"), std::string::npos);
    EXPECT_NE(ReadFileBytes(m_dir.File("sub/Shape.old.cpp")).find("#include \"Shape.old.h\"\r\n"),
              std::string::npos);
}

TEST_F(GenerateTest, OnlyTheFourRunPlaceholdersAreReplacedInTheTemplates) {
    // Of these five, the class name, the file name and the date are filled in, while
    // <ParentClassName> and <Schema> must come out literally. <Version> in the other template is
    // the fourth that is replaced.
    m_templates.m_strHFileHeader = "<ParentClassName>|<ClassName>|<Schema>|<FileName>|<Today>";
    m_templates.m_strCppFileHeader = "<Version><MembersC>";
    ClassDescription desc = Example();
    ASSERT_EQ(Run(desc), TRUE);
    const std::string header = ReadFileBytes(H());
    EXPECT_NE(header.find("\r\n<ParentClassName>|CShape|<Schema>|Shape|05/03/1996 14:07\r\n"
                          "#ifndef __CShape_H\r\n"),
              std::string::npos);
    // No line end after an implementation template that has none.
    EXPECT_NE(ReadFileBytes(Cpp()).find("Version 2.0.000\r\n2.0.000<MembersC>\r\n#define new"),
              std::string::npos);
}

// The name at<Today> goes in for <FileName>, and the later pass for <Today> then finds the
// placeholder inside it. The file on disk keeps the literal name; only the text shows the date.
// Changing the order of the replacements would change this result.
TEST_F(GenerateTest, ValueInsertedEarlierIsScannedByLaterPlaceholders) {
    ClassDescription desc = Example();
    desc.m_spec.m_strFileName = CString(m_dir.File("at<Today>"));
    ASSERT_EQ(Run(desc), TRUE);
    EXPECT_NE(ReadFileBytes(m_dir.File("at<Today>.h")).find("// Header File at05/03/1996 14:07.h"),
              std::string::npos);
}

// A failure after the questions: one "I/O Error", FALSE, and both existing files as they were.
class GenerateFailureTest : public GenerateTest {
protected:
    void RunAndExpectIoError(ClassDescription desc) {
        WriteOldFiles(m_dir);
        m_boxes.QueueAnswer(IDYES);
        m_boxes.QueueAnswer(IDYES);
        EXPECT_EQ(Run(desc), FALSE);
        ASSERT_EQ(m_boxes.Texts().size(), 3u);
        EXPECT_EQ(m_boxes.Texts()[2].str(), "I/O Error");
        EXPECT_EQ(m_boxes.Messages()[2].nType, MB_OK);
        // For a service that shows it (the terminal's): which file, and the system's reason.
        const std::string strDetail = m_boxes.Details()[2].str();
        EXPECT_TRUE(strDetail.starts_with(H() + ": ") || strDetail.starts_with(Cpp() + ": "))
            << strDetail;
        EXPECT_GT(strDetail.size(), std::max(H().size(), Cpp().size()) + 2) << "a reason";
    }
};

// The existing header could be rewritten in place, but the new implementation file cannot be
// made: neither file is written.
TEST_F(GenerateFailureTest, FolderWithoutWritePermissionForANewFile) {
    // Root would otherwise pass the permission check and the failure would not happen. It has to
    // stand before the folder is closed and live through the run.
    PermissionsEnforced enforced;
    WriteFileBytes(H(), "old header\n");
    ASSERT_EQ(chmod(m_dir.path().c_str(), 0555), 0);
    // Tries out whether the closed folder really refuses a new file. Where it does not, the run
    // would succeed, so the test is skipped after removing the trial file.
    const int probe = open(m_dir.File("probe").c_str(), O_WRONLY | O_CREAT, 0644);
    if (probe >= 0) {
        close(probe);
        unlink(m_dir.File("probe").c_str());
        GTEST_SKIP() << "this process may write into a read-only folder";
    }
    // Only the header exists, so one Yes is enough.
    m_boxes.QueueAnswer(IDYES);
    ClassDescription desc = Example();
    EXPECT_EQ(Run(desc), FALSE);
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{(H() + kReplaceTail).c_str(), "I/O Error"}));
    EXPECT_EQ(ReadFileBytes(H()), "old header\n");
    // Just the old header: no temporary file may remain.
    EXPECT_EQ(EntriesIn(m_dir.path()), 1u);
}

TEST_F(GenerateFailureTest, WriteBeyondTheFileSizeLimit) {
    const size_t hSize = TestData("worked/Shape.h").size();
    const size_t cppSize = TestData("worked/Shape.cpp").size();
    // The first limit works only if the implementation is the longer file; otherwise both would
    // fit and nothing would fail.
    ASSERT_LT(hSize, cppSize);
    // The header fits and the implementation does not; then neither fits.
    for (const size_t limit : {hSize, hSize / 2}) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        ScriptedMessageBoxService boxes;
        // Each round starts with both old files in place, so that both questions come and the
        // final comparison does not depend on the round before.
        WriteOldFiles(m_dir);
        boxes.QueueAnswer(IDYES);
        boxes.QueueAnswer(IDYES);
        ClassDescription desc = Example();
        BOOL bResult = TRUE;
        {
            // The limit holds for the run alone. It ends with this block, before the expectations,
            // which may write output of their own.
            FileSizeLimit fileSizeLimit(limit);
            bResult = Run(desc);
        }
        EXPECT_EQ(bResult, FALSE);
        ASSERT_EQ(boxes.Texts().size(), 3u);
        EXPECT_EQ(boxes.Texts()[2].str(), "I/O Error");
        ExpectOldFilesOnly(m_dir);
    }
}

// A directory counts as existing, so the run asks about it like a file and fails only after the
// second Yes.
TEST_F(GenerateFailureTest, ImplementationPathIsADirectory) {
    WriteFileBytes(H(), "old header\n");
    fs::create_directory(Cpp());
    m_boxes.QueueAnswer(IDYES);
    m_boxes.QueueAnswer(IDYES);
    ClassDescription desc = Example();
    EXPECT_EQ(Run(desc), FALSE);
    EXPECT_EQ(m_boxes.Texts().back().str(), "I/O Error");
    EXPECT_EQ(ReadFileBytes(H()), "old header\n");
    EXPECT_TRUE(fs::is_directory(Cpp()));
    // The old header and the directory, and no temporary file beside them.
    EXPECT_EQ(EntriesIn(m_dir.path()), 2u);
}

// Neither file exists, so no question comes before the error, and the run must not create the
// folder.
TEST_F(GenerateFailureTest, MissingFolder) {
    ClassDescription desc = Example();
    desc.m_spec.m_strFileName = CString(m_dir.File("missing/Shape"));
    EXPECT_EQ(Run(desc), FALSE);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0].str(), "I/O Error");
    EXPECT_EQ(EntriesIn(m_dir.path()), 0u);
}

// Every allocation of the run in turn fails: the run either reports "No Memory" once or lets
// the failure pass before it has opened a file; the existing files never change and no
// temporary file stays.
TEST_F(GenerateFailureTest, OutOfMemoryAtEveryAllocation) {
    // Round n lets n allocations succeed and fails the next. There is no fixed bound: the loop
    // ends at the first n that the run does not reach, so it adapts when the run allocates more or
    // less.
    for (long n = 0;; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        WriteOldFiles(m_dir);
        // The failure may come before either "Replace it?": each one that comes gets Yes.
        ScriptedMessageBoxService boxes;
        // Answers depend on the kind of box instead of a queue, because the number of questions
        // differs with the point of failure.
        boxes.SetAnswerer([](const ScriptedMessageBoxService::Shown& shown) {
            return shown.nType == MB_OK ? IDOK : IDYES;
        });
        ClassDescription desc = Example(MembersExample());
        // Stays FALSE when the exception leaves Run before a value is assigned, so the same
        // expectation serves both ways of failing.
        BOOL bResult = FALSE;
        bool bEscaped = false;
        bool bFailed = false;
        {
            // Armed as late as possible and disarmed at the end of the block, so that neither the
            // setup nor the expectations use up the count or meet the failure.
            FailingAllocation failing(n);
            try {
                bResult = Run(desc);
            } catch (const std::bad_alloc&) {
                bEscaped = true;
            }
            bFailed = failing.Failed();
        }
        // No allocation failed, so this was a complete run: it must succeed as usual, which shows
        // that the loop has covered the run to its end.
        if (!bFailed) {
            EXPECT_EQ(bResult, TRUE);
            EXPECT_EQ(ReadFileBytes(H()), TestData("members/Shape.h"));
            break;
        }
        EXPECT_EQ(bResult, FALSE);
        ExpectOldFilesOnly(m_dir);
        size_t nReports = 0;
        for (const auto& shown : boxes.Messages()) {
            // The questions about replacing are not reports; only boxes with a single OK button
            // count.
            if (shown.nType != MB_OK) continue;
            ++nReports;
            EXPECT_EQ(shown.strText.str(), "No Memory");
        }
        // Either the exception got out and nothing was shown, or the run caught it and reported it
        // once; doing both or neither is an error.
        EXPECT_EQ(nReports, bEscaped ? 0u : 1u);
        // Stops at the first allocation that goes wrong, since the following rounds would mostly
        // repeat the same failure.
        if (HasFailure()) break;
    }
}

}  // namespace

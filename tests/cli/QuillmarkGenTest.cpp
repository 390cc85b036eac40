// quillmark-gen through its real binary: exit statuses, what it prints, the files it leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "GenProcess.h"
#include "support/OldFiles.h"
#include "support/TempDir.h"
#include "support/TemplateDocumentBytes.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Follows the path of an existing file in each question on standard error, so an expected text is
// the path plus this tail, once for every file asked about, header before implementation.
const std::string kReplaceTail = "\nThis file exist.\nReplace it?\n";

// GoogleTest builds a new fixture object for each test, so every test starts in a folder of its
// own. Runs inside one test share that folder: a loop has to reset, overwrite or remove what the
// previous pass left, or the next run meets existing files and asks about them.
class QuillmarkGenTest : public testing::Test {
protected:
    // The path goes to "-o" without an extension; the program adds one for each of the two files,
    // which is why H() and Cpp() match it by default.
    std::string Out() const { return m_dir.File("Shape"); }
    std::string H() const { return m_dir.File("Shape.h"); }
    std::string Cpp() const { return m_dir.File("Shape.cpp"); }

    // The worked example into the test's folder, with extra options.
    GenResult RunExample(std::vector<std::string> extra = {}, const GenSetup& setup = {}) const {
        // The extra options come after the three names. A test that needs a description passes "-"
        // or a path here, and the names given before it still win over that description.
        std::vector<std::string> args = {"-c", "CShape", "-b", "CObject", "-o", Out()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGen(args, setup);
    }

    // Compares whole files byte for byte, so a changed line end (CR LF against LF) fails as surely
    // as changed text.
    void ExpectWorkedExampleFiles() const {
        EXPECT_EQ(ReadFileBytes(H()), TestData("worked/Shape.h"));
        EXPECT_EQ(ReadFileBytes(Cpp()), TestData("worked/Shape.cpp"));
    }

    TempDir m_dir;
};

TEST_F(QuillmarkGenTest, NamesAloneWriteTheWorkedExampleSilently) {
    // The folder is empty at this point, so there is nothing to replace and no question may appear
    // on standard error.
    const GenResult result = RunExample();
    EXPECT_EQ(result.nStatus, 0);
    EXPECT_EQ(result.strErr, "");
    EXPECT_EQ(result.strOut, "");
    ExpectWorkedExampleFiles();
}

TEST_F(QuillmarkGenTest, DescriptionFileWithMembers) {
    // No "-c" or "-b" here: the class and its base come from the JSON file, and just the output
    // path is set from outside.
    const GenResult result = RunGen({"-o", Out(), TestDataPath("members/Shape.json")});
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    EXPECT_EQ(ReadFileBytes(H()), TestData("members/Shape.h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), TestData("members/Shape.cpp"));
}

TEST_F(QuillmarkGenTest, OptionsSetTheNamesOverTheDescriptions) {
    GenSetup setup;
    // All three names differ from those RunExample passes. If any of them won over its option, the
    // files would have other contents or land elsewhere, and the comparison with the worked
    // example would fail.
    setup.strStdin = R"({"spec": {"className": "CCircle", "baseClassName": "CWnd",
                                  "fileName": "elsewhere/Circle"}})";
    const GenResult result = RunExample({"-"}, setup);
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    ExpectWorkedExampleFiles();
}

TEST_F(QuillmarkGenTest, HasBaseClassFollowsTheBaseNameUnlessGiven) {
    // Both cases pass "-b CObject". The first leaves "hasBaseClass" out, and the base name alone
    // turns it on; the second says false, and that beats the name.
    const struct {
        const char* pszOptions;
        bool bParentLine;
    } cases[] = {{R"({"localFather": true})", true},
                 {R"({"localFather": true, "hasBaseClass": false})", false}};
    for (const auto& c : cases) {
        GenSetup setup;
        setup.strStdin = std::string(R"({"options": )") + c.pszOptions + "}";
        // "-y" is needed from the second pass on, because the first pass has left its files in the
        // folder and an unanswered question would end the run with status 1.
        const GenResult result = RunExample({"-y", "-"}, setup);
        EXPECT_EQ(result.nStatus, 0) << result.strErr;
        // The search result is turned into a bool and compared with the expected one, so a single
        // check covers both presence and absence. Tab and CR LF belong to the line searched for.
        EXPECT_EQ(ReadFileBytes(H()).find("\ttypedef CObject PARENT;\r\n") != std::string::npos,
                  c.bParentLine)
            << c.pszOptions;
    }
}

// A description whose options need a base class it does not name gives the files of the same
// description with "&Father" off and kind None.
TEST_F(QuillmarkGenTest, WithoutABaseClassFatherAndTheKindAreOff) {
    GenSetup setup;
    // Each of these options leans on a base class, yet neither the JSON nor the command line names
    // one.
    setup.strStdin = R"({"options": {"localFather": true, "hasBaseClass": true,
                                     "mfcKind": "SERIAL", "schema": "1", "messageMap": true}})";
    const GenResult result = RunGen({"-c", "CShape", "-o", Out(), "-"}, setup);
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    // The plain run gets a folder of its own but keeps the name "Shape". The implementation
    // includes its header by file name, so another name would make the files differ for a reason
    // unrelated to the options.
    fs::create_directory(m_dir.path() / "plain");
    const std::string strPlain = m_dir.File("plain/Shape");
    EXPECT_EQ(RunGen({"-c", "CShape", "-o", strPlain}).nStatus, 0);
    // Checked on its own, because the comparison below would also hold if both headers contained
    // the line.
    EXPECT_EQ(ReadFileBytes(H()).find("PARENT"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(H()), ReadFileBytes(strPlain + ".h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), ReadFileBytes(strPlain + ".cpp"));
}

TEST_F(QuillmarkGenTest, QuestionsAboutExistingFiles) {
    // Questions are printed even when an option answers them. "yes" goes on to the second file,
    // while a refusal at the header ends the run, so the implementation is not asked about. With
    // no option and no terminal the outcome equals "-n".
    const struct {
        const char* pszName;
        std::vector<std::string> answerOptions;
        int nStatus;
        std::string strErr;
        bool bReplaced;
    } cases[] = {
        {"yes", {"--yes"}, 0, H() + kReplaceTail + Cpp() + kReplaceTail, true},
        {"no", {"-n"}, 1, H() + kReplaceTail, false},
        {"no terminal", {}, 1, H() + kReplaceTail, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Written anew for each case, since the "yes" case replaces both files and the next one
        // has to find old ones again.
        WriteOldFiles(m_dir);
        const GenResult result = RunExample(c.answerOptions);
        EXPECT_EQ(result.nStatus, c.nStatus);
        EXPECT_EQ(result.strErr, c.strErr);
        if (c.bReplaced) {
            ExpectWorkedExampleFiles();
        } else {
            ExpectOldFilesOnly(m_dir);
        }
    }
}

TEST_F(QuillmarkGenTest, QuestionOnTheTerminal) {
    WriteOldFiles(m_dir);
    // Run from inside the folder with a relative "-o", so the question shows the short name. The
    // two input lines answer one question each and show that "y" and "YES" both count as consent.
    const GenResult yes = RunGenOnTerminal({"-c", "CShape", "-b", "CObject", "-o", "Shape"},
                                           m_dir.path().string(), "y\nYES\n");
    EXPECT_EQ(yes.nStatus, 0) << yes.strOut;
    // The terminal turns each LF written into CR LF, unlike the piped runs above. The "(y/n) "
    // prompt is expected here and is not part of the piped text.
    EXPECT_NE(yes.strOut.find("Shape.h\r\nThis file exist.\r\nReplace it?\r\n(y/n) "),
              std::string::npos)
        << yes.strOut;
    ExpectWorkedExampleFiles();

    // An empty line counts as a refusal. The files already hold the worked example from the run
    // before, so it is the status that tells the refusal from a second replacement.
    const GenResult no = RunGenOnTerminal({"-c", "CShape", "-b", "CObject", "-o", "Shape"},
                                          m_dir.path().string(), "\n");
    EXPECT_EQ(no.nStatus, 1) << no.strOut;
    ExpectWorkedExampleFiles();
}

TEST_F(QuillmarkGenTest, NameChecksExitWithOne) {
    // In the case with "class" and "int" both names are unfit, and the expected message is about
    // the class, so that name is checked before the base. "not_eq" looks like an identifier but is
    // a reserved alternative token in C++.
    const struct {
        std::vector<std::string> args;
        std::string strErr;
    } cases[] = {
        {{"-c", "CObject", "-b", "CObject"},
         "Names of the class and his father are identical.\nThink again!\n"},
        {{"-b", "CObject"}, "What want You do\nwith the class without name?\nThink again!\n"},
        {{"-c", "2D"}, "\"2D\" isn't definitly valid class name.\nThink again!\n"},
        {{"-c", "class", "-b", "int"},
         "\"class\" isn't definitly valid class name.\nThink again!\n"},
        {{"-c", "CShape", "-b", "not_eq"},
         "\"not_eq\" isn't definitly valid class name.\nThink again!\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // A file name is given in every case, because a run without one is refused with status 2
        // and another message, which would hide the name check.
        args.insert(args.end(), {"-o", Out()});
        const GenResult result = RunGen(args);
        EXPECT_EQ(result.nStatus, 1);
        EXPECT_EQ(result.strErr, c.strErr);
        EXPECT_FALSE(fs::exists(H()));
    }
}

TEST_F(QuillmarkGenTest, UsageAndVersion) {
    // Usage shown for lack of arguments is an error, on standard error with status 2. Help that
    // was asked for goes to standard output with status 0.
    const GenResult bare = RunGen({});
    EXPECT_EQ(bare.nStatus, 2);
    EXPECT_NE(bare.strErr.find("Usage: quillmark-gen [OPTIONS] [DESCRIPTION]"), std::string::npos);

    const GenResult version = RunGen({"--version"});
    EXPECT_EQ(version.nStatus, 0);
    EXPECT_EQ(version.strOut, "quillmark-gen 2.0.000\n");

    const GenResult help = RunGen({"--help"});
    EXPECT_EQ(help.nStatus, 0);
    EXPECT_NE(help.strOut.find("--templates"), std::string::npos);
    for (const char* pszStyleOption : {"--pragma-once", "--namespace NAME", "--defaulted",
                                       "--header-ext EXT", "--source-ext EXT"}) {
        EXPECT_NE(help.strOut.find(pszStyleOption), std::string::npos) << pszStyleOption;
    }

    // Four kinds of misuse: an unknown option, two answers that contradict each other, an option
    // without its value, and more than one description. No list is empty, so args[0] can label the
    // failure.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"-y", "-n", "-c", "C"}, {"-c"}, {"a.json", "b.json"}}) {
        const GenResult result = RunGen(args);
        EXPECT_EQ(result.nStatus, 2) << args[0];
        EXPECT_NE(result.strErr, "") << args[0];
    }
}

// Output for scripts that standard output cannot take is a failure, never a short text; the
// run writes no file after it.
TEST_F(QuillmarkGenTest, OutputIntoAFullDeviceIsAWriteError) {
    // The pair with "--yes" matters most: without the failed output that run would go on to
    // replace the files.
    const std::vector<std::string> cases[] = {
        {"--dry-run"},
        {"--dry-run", "--diff"},
        {"--diff", "--yes"},
        {"--print-description"},
    };
    // Once is enough before the loop, since no case may change these files and each pass checks
    // that they are untouched.
    WriteOldFiles(m_dir);
    GenSetup setup;
    // On Linux every write to this device fails with ENOSPC, which gives a full disk without
    // filling one.
    setup.strStdoutFile = "/dev/full";
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.front() + " " + args.back());
        const GenResult result = RunExample(args, setup);
        EXPECT_EQ(result.nStatus, 1);
        // The exact match also shows that no question about the old files came first: the run
        // stops at the failed output.
        EXPECT_EQ(result.strErr, "quillmark-gen: write error: No space left on device\n");
        ExpectOldFilesOnly(m_dir);
    }
    for (const char* pszOption : {"--help", "--version"}) {
        SCOPED_TRACE(pszOption);
        const GenResult result = RunGen({pszOption}, setup);
        EXPECT_EQ(result.nStatus, 1);
        EXPECT_EQ(result.strErr, "quillmark-gen: write error: No space left on device\n");
    }
}

// Printed texts beyond a file size limit are a write error, not the end of the program.
TEST_F(QuillmarkGenTest, OutputBeyondTheFileSizeLimitIsAWriteError) {
    const std::string strOut = m_dir.File("printed.txt");
    WriteFileBytes(strOut, "");
    GenSetup setup;
    setup.strStdoutFile = strOut;
    // Fewer bytes than the dry run prints, so the limit is hit partway. By default the system
    // sends SIGXFSZ at that point, which kills the process; status 1 with the EFBIG text shows
    // that the program outlives it and reports the error.
    setup.nFileSizeLimit = 100;
    const GenResult result = RunExample({"--dry-run"}, setup);
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strErr, "quillmark-gen: write error: File too large\n");
}

// A name or key may hold what a terminal takes as a command (here: set the window title,
// clear the screen, the 8-bit control sequence introducer); messages show it escaped.
TEST_F(QuillmarkGenTest, ControlCharactersInMessagesAreEscaped) {
    // Each offending byte is shown as a backslash, "x" and two lowercase hex digits. A character
    // of several bytes is escaped byte by byte, so three bytes in give three escapes out, and the
    // printable rest of the name stays readable.
    const struct {
        const char* pszName;
        const char* pszShown;
    } kNames[] = {
        {"C\x1b]0;owned\x07", "C\\x1b]0;owned\\x07"},
        // A line of its own, as if the program had said it; text turned around, isolated.
        {"C\nquillmark-gen: done", "C\\x0aquillmark-gen: done"},
        {"C\xE2\x80\xAE\xE2\x81\xA6gpj.exe", "C\\xe2\\x80\\xae\\xe2\\x81\\xa6gpj.exe"},
        {"C\xE2\x80\x8F\xE2\x80\xA8\xD8\x9C", "C\\xe2\\x80\\x8f\\xe2\\x80\\xa8\\xd8\\x9c"},
    };
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.pszShown);
        const GenResult name = RunGen({"-c", c.pszName, "-o", Out()});
        EXPECT_EQ(name.nStatus, 1);
        EXPECT_EQ(name.strErr, std::string("\"") + c.pszShown +
                                   "\" isn't definitly valid class name.\nThink again!\n");
    }

    // A path in the line that gives the reason of a failure stays on that line.
    const GenResult path = RunGen({"-y", "-c", "CShape", "-o", m_dir.File("missing/Sh\nape")});
    EXPECT_EQ(path.nStatus, 1);
    EXPECT_EQ(path.strErr, "I/O Error\n" + m_dir.File("missing/Sh\\x0aape.cpp") +
                               ": No such file or directory\n");

    GenSetup setup;
    setup.strStdin = R"({"spec": {"\u001b[2J\u009b\r": 1}})";
    const GenResult key = RunGen({"-"}, setup);
    EXPECT_EQ(key.nStatus, 2);
    EXPECT_EQ(key.strErr,
              "quillmark-gen: standard input: spec.\\x1b[2J\\xc2\\x9b\\x0d: unknown key\n");
    EXPECT_FALSE(fs::exists(H()));
}

TEST_F(QuillmarkGenTest, DescriptionErrorsNameTheKeyAndTouchNothing) {
    WriteOldFiles(m_dir);
    // Messages give the path to the key, counting from 0: members[2] is the third member. Line and
    // column count from 1: in the last case 31 characters stand before the byte E9, so it is
    // reported at column 32.
    const struct {
        std::string strJson;
        std::string strErr;
    } cases[] = {
        {R"({"members": [{}, {}, {"kind": "Pointerr"}]})",
         "quillmark-gen: standard input: members[2].kind: expected \"Data\", \"Pointer\", "
         "\"Const Pointer\", \"Reference\", \"Const Reference\" or 0 to 4\n"},
        {R"({"spec": {"className": "C\u0000"}})",
         "quillmark-gen: standard input: spec.className: the text holds a NUL character\n"},
        {R"({"options": {"debugNew": "no"}})",
         "quillmark-gen: standard input: options.debugNew: expected true or false\n"},
        {"{\"members\": [{\"name\": \"m_strCaf\xE9\"}]}",  // Windows-1252, no byte shown
         "quillmark-gen: standard input: not UTF-8: byte 0xE9 at line 1, column 32 is no UTF-8; "
         "save the description as UTF-8\n"},
    };
    for (const auto& c : cases) {
        GenSetup setup;
        setup.strStdin = c.strJson;
        // With "-y" no question could protect the old files; they survive because the description
        // is rejected before anything is written.
        const GenResult result = RunExample({"-y", "-"}, setup);
        EXPECT_EQ(result.nStatus, 2);
        EXPECT_EQ(result.strErr, c.strErr);
    }
    // A description given by path is named by that path in the message, where the cases above say
    // "standard input".
    const GenResult missing = RunExample({"-y", m_dir.File("missing.json")});
    EXPECT_EQ(missing.nStatus, 2);
    EXPECT_EQ(missing.strErr, "quillmark-gen: " + m_dir.File("missing.json") +
                                  ": cannot be read: No such file or directory\n");
    ExpectOldFilesOnly(m_dir);
}

// Windows PowerShell 5.1's "Get-Content Shape.json | Out-File" and ">" write UTF-16LE with a
// byte order mark, CR LF line ends and no Ctrl+Z; older tools add one.
TEST_F(QuillmarkGenTest, DescriptionSavedAsUtf16ByPowerShell) {
    const std::string json = ReadFileBytes(TestDataPath("members/Shape.json"));
    // FF FE is the byte order mark of little-endian UTF-16: the low byte of each unit comes first.
    std::string utf16 = "\xFF\xFE";
    // Widening each byte with a zero is right for ASCII only, and the CR is added on the
    // assumption that the file has bare LF line ends. A line feed thus becomes 0D 00 0A 00. The
    // appended 0x1A is the Ctrl+Z of older tools.
    for (const char ch : json + "\x1A") {
        // The explicit length keeps the zero byte; built from the literal alone, the string would
        // end before it.
        if (ch == '\n') utf16 += std::string("\r\0", 2);
        utf16 += ch;
        utf16 += '\0';
    }
    const std::string strDescription = m_dir.File("Shape.json");
    WriteFileBytes(strDescription, utf16);
    // The expected files are those of the UTF-8 description, so the encoding must leave no trace
    // in the output.
    const GenResult result = RunGen({"-o", Out(), strDescription});
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    EXPECT_EQ(ReadFileBytes(H()), TestData("members/Shape.h"));
    EXPECT_EQ(ReadFileBytes(Cpp()), TestData("members/Shape.cpp"));
}

// The class of tests/data/style/Shape.json without its "style", which the options give.
std::string StyleExampleWithoutStyle() {
    std::string json = ReadFileBytes(TestDataPath("style/Shape.json"));
    // Relies on the layout of the JSON file: two spaces of indent, and "style" directly before
    // "members". Anything placed between the two would be cut as well, and if "style" is not
    // found, erase throws std::out_of_range.
    const size_t start = json.find("  \"style\"");
    json.erase(start, json.find("  \"members\"") - start);
    return json;
}

const std::vector<std::string> kStyleOptions = {"--pragma-once", "--namespace",  "geo::shapes",
                                                "--defaulted",   "--header-ext", ".hpp",
                                                "--source-ext",  ".cxx"};

TEST_F(QuillmarkGenTest, CodeStyleFromTheDescriptionOrTheOptions) {
    const std::string strStyled = TestDataPath("style/Shape.json");
    GenSetup withoutStyle;
    withoutStyle.strStdin = StyleExampleWithoutStyle();
    // Guards the second run below: with the style still in the description, it would pass even if
    // the options did nothing.
    ASSERT_EQ(withoutStyle.strStdin.find("pragmaOnce"), std::string::npos);
    std::vector<std::string> fromOptions = kStyleOptions;
    fromOptions.insert(fromOptions.end(), {"-o", Out(), "-"});
    // The first run takes the style from the description, the second from the options alone. Both
    // have to give the same bytes.
    for (const auto& [args, setup] : std::vector<std::pair<std::vector<std::string>, GenSetup>>{
             {{"-o", Out(), strStyled}, {}}, {fromOptions, withoutStyle}}) {
        const GenResult result = RunGen(args, setup);
        EXPECT_EQ(result.nStatus, 0) << result.strErr;
        EXPECT_EQ(ReadFileBytes(m_dir.File("Shape.hpp")), TestData("style/Shape.hpp"));
        EXPECT_EQ(ReadFileBytes(m_dir.File("Shape.cxx")), TestData("style/Shape.cxx"));
        // Exactly two entries, so no Shape.h or Shape.cpp was written beside the styled names.
        EXPECT_EQ(EntriesIn(m_dir.path()), 2u);
        // Removed so that the second run finds an empty folder: otherwise it would ask about
        // existing files, and leftovers could pass for its output.
        fs::remove(m_dir.File("Shape.hpp"));
        fs::remove(m_dir.File("Shape.cxx"));
    }
    // Over the description's: another extension, and no namespace.
    const GenResult over =
        RunGen({"-o", Out(), "--header-ext", ".hh", "--namespace", "", strStyled});
    EXPECT_EQ(over.nStatus, 0) << over.strErr;
    // An option replaces just its own setting. The header moves to .hh and the empty "--namespace"
    // removes the namespace, while the .cxx extension still comes from the description; the
    // include line follows the new header name.
    const std::string strHeader = ReadFileBytes(m_dir.File("Shape.hh"));
    EXPECT_EQ(strHeader.find("namespace"), std::string::npos);
    EXPECT_NE(ReadFileBytes(m_dir.File("Shape.cxx")).find("#include \"Shape.hh\"\r\n"),
              std::string::npos);
}

// A run's questions and the paths of its messages name the files as the style does.
TEST_F(QuillmarkGenTest, QuestionsNameTheStylesFiles) {
    // The one existing file carries the extension from the options, so a question can appear only
    // if the program looks for the styled name rather than Shape.h.
    WriteFileBytes(m_dir.File("Shape.hxx"), "old");
    const GenResult result = RunExample({"-n", "--header-ext", ".hxx"});
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strErr, m_dir.File("Shape.hxx") + kReplaceTail);
    EXPECT_EQ(ReadFileBytes(m_dir.File("Shape.hxx")), "old");
}

// What the dialogs would never let through is refused before any question: the existing files
// are not asked about, and stay as they were.
TEST_F(QuillmarkGenTest, RefusedWhereTheDialogsRefuse) {
    WriteOldFiles(m_dir);
    // The beginning of a JSON object, left open after a comma: each case appends one more key and
    // the closing brace.
    const std::string strBase = R"({"spec": {"className": "CShape", "baseClassName": "CObject"},)";
    // A message starts with where the bad value came from: the option's name, or "standard input"
    // and the path to the key. The ".H" case collides with the default ".h", because the
    // extensions are compared without regard to letter case.
    const struct {
        std::vector<std::string> args;
        std::string strStdin;
        std::string strErr;
    } cases[] = {
        {{"-c", "CShape"},
         "",
         "quillmark-gen: -o: no file name: the files would be \".h\" and \".cpp\"\n"},
        {{"-c", "CShape", "-o", m_dir.File("")},
         "",
         "quillmark-gen: -o: \"" + m_dir.File("") + "\" names a folder, not a file: the files " +
             "would be \"" + m_dir.File(".h") + "\" and \"" + m_dir.File(".cpp") + "\"\n"},
        {{"-"},
         R"({"spec": {"className": "CShape"}})",
         "quillmark-gen: standard input: spec.fileName: no file name: the files would be "
         "\".h\" and \".cpp\"\n"},
        {{"-o", Out(), "-"},
         strBase + R"("options": {"mfcKind": "SERIAL"}})",
         "quillmark-gen: standard input: options.schema: empty, and SERIAL needs one (a number "
         "or a name)\n"},
        {{"-o", Out(), "-"},
         strBase + R"("members": [{"name": "m_n", "type": "int"}, {"type": "int"}]})",
         "quillmark-gen: standard input: members[1].name: empty: a member needs a name\n"},
        {{"-o", Out(), "-"},
         strBase + R"("members": [{"name": "m_n"}]})",
         "quillmark-gen: standard input: members[0].type: empty: a member needs a type\n"},
        {{"-o", Out(), "-"},
         strBase +
             R"("members": [{"name": "m_n", "type": "int"}, {"name": "m_n", "type": "long"}]})",
         "quillmark-gen: standard input: members[1].name: \"m_n\" is the name of members[0] too: "
         "This class has already the member\nwith the same name.\nThink again!\n"},
        {{"-o", Out(), "-"},
         strBase + R"("style": {"namespace": "geo::class"}})",
         "quillmark-gen: standard input: style.namespace: \"geo::class\" is no namespace name: "
         "\"class\" is a keyword of C++\n"},
        {{"-c", "CShape", "-o", Out(), "--namespace", "2d"},
         "",
         "quillmark-gen: --namespace: \"2d\" is no namespace name: it takes names of letters, "
         "digits and underscores separated by \"::\", such as \"geo::shapes\"\n"},
        {{"-c", "CShape", "-o", Out(), "--header-ext", "hpp"},
         "",
         "quillmark-gen: --header-ext: \"hpp\" is no file extension: it takes a dot and letters, "
         "digits or underscores, such as \".hpp\"\n"},
        {{"-c", "CShape", "-o", Out(), "--source-ext", ".H"},
         "",
         "quillmark-gen: --source-ext: \".H\" is the header's extension too, letter case aside: "
         "the two files would be one\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strErr);
        // Each case runs once as a real write and once as a preview, and both must refuse alike.
        // Since "--yes" still prints its questions, the exact match on standard error shows that
        // the refusal comes before them.
        for (const char* pszPreview : {"--yes", "--dry-run"}) {
            std::vector<std::string> args = c.args;
            args.push_back(pszPreview);
            GenSetup setup;
            setup.strStdin = c.strStdin;
            const GenResult result = RunGen(args, setup);
            EXPECT_EQ(result.nStatus, 2);
            EXPECT_EQ(result.strErr, c.strErr);
            EXPECT_EQ(result.strOut, "");
            ExpectOldFilesOnly(m_dir);
        }
    }
}

// Printing a description writes no class: a partial one is printed as it stands.
TEST_F(QuillmarkGenTest, PrintingTheDescriptionChecksNothing) {
    // The same arguments without "--print-description" are refused with status 2 for lack of a
    // file name. Here the run succeeds and prints that name as an empty string.
    const GenResult result = RunGen({"-c", "CShape", "--print-description"});
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    EXPECT_NE(result.strOut.find("\"fileName\": \"\""), std::string::npos) << result.strOut;
}

TEST_F(QuillmarkGenTest, TemplatesFromADocument) {
    const std::string doc = m_dir.File("house.qmk");
    // The two texts head the header and the implementation. Their placeholders are replaced by the
    // class name, the file name and the time of the run.
    WriteFileBytes(doc, TemplateDocumentBytes("// <ClassName> in <FileName>.h\r\n", "// <Today>"));
    const GenResult result = RunExample({"-t", doc});
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    const std::string banner =
        std::string(69, '/') + "\r\n// Generated by C++ Quillmark Version 2.0.000\r\n";
    // 24 is the length of the expected text: 20 characters for the comment line and two CR LF
    // pairs, one more pair than the template text has.
    EXPECT_EQ(ReadFileBytes(H()).substr(0, banner.size() + 24),
              banner + "// CShape in Shape.h\r\n\r\n");
    // 21 is 19 characters plus CR LF. The date is a fixed one, so the check holds only while the
    // run takes its time to be that moment and not the real clock.
    EXPECT_EQ(ReadFileBytes(Cpp()).substr(0, banner.size() + 21),
              banner + "// 05/03/1996 14:07\r\n");
}

TEST_F(QuillmarkGenTest, UnreadableTemplateDocumentGivesItsMessage) {
    const std::string truncated = m_dir.File("truncated.qmk");
    // The first byte announces a text of 10 bytes, and just three follow. The literal is split
    // because "abc" are hex digits too and would otherwise be read as part of the \x escape.
    WriteFileBytes(truncated,
                   "\x0A"
                   "abc");
    const GenResult result = RunExample({"-t", truncated});
    EXPECT_EQ(result.nStatus, 2);
    EXPECT_EQ(result.strErr, "Unexpected file format.\n" + truncated +
                                 ": text 1 (at byte 0) announces 10 bytes, and the file ends "
                                 "after 3 of them\n");

    const GenResult missing = RunExample({"-t", m_dir.File("missing.qmk")});
    EXPECT_EQ(missing.nStatus, 2);
    EXPECT_NE(missing.strErr.find("missing.qmk"), std::string::npos) << missing.strErr;
    EXPECT_FALSE(fs::exists(H()));
    EXPECT_FALSE(fs::exists(Cpp()));
}

// Writable files in a folder the user cannot write are rewritten in place.
TEST_F(QuillmarkGenTest, FolderWithoutWritePermission) {
    WriteOldFiles(m_dir);
    // Without write permission on the folder no file can be created, renamed or removed in it, so
    // replacing through a temporary file is impossible. The files themselves stay writable.
    ASSERT_EQ(chmod(m_dir.path().c_str(), 0555), 0);
    GenSetup setup;
    setup.bEnforcePermissions = true;
    // Probes under the same setup as the real run. A privileged user such as root is not bound by
    // the mode bits; if the file can be created, the test would prove nothing and is skipped.
    if (RunShell("touch '" + m_dir.File("probe") + "'", setup).nStatus == 0) {
        fs::remove(m_dir.File("probe"));
        GTEST_SKIP() << "permissions cannot be enforced here";
    }
    const GenResult result = RunExample({"--yes"}, setup);
    EXPECT_EQ(result.nStatus, 0);
    EXPECT_EQ(result.strErr, H() + kReplaceTail + Cpp() + kReplaceTail);
    EXPECT_EQ(ReadFileBytes(H()), TestData("worked/Shape.h"));
    EXPECT_EQ(EntriesIn(m_dir.path()), 2u);
}

TEST_F(QuillmarkGenTest, WriteBeyondTheFileSizeLimit) {
    WriteOldFiles(m_dir);
    GenSetup setup;
    // Exactly the header's size, so the header still fits and the longer implementation is the one
    // that fails.
    setup.nFileSizeLimit = TestData("worked/Shape.h").size();
    const GenResult result = RunExample({"--yes"}, setup);
    EXPECT_EQ(result.nStatus, 1);
    EXPECT_EQ(result.strErr, H() + kReplaceTail + Cpp() + kReplaceTail + "I/O Error\n" + Cpp() +
                                 ": File too large\n");
    // The header has to be the old one too, though its new text was within the limit: a run that
    // fails on one file leaves neither replaced.
    ExpectOldFilesOnly(m_dir);
}

// The message of a failed write is the run's, then the file and the system's reason; the other
// file stays as it was.
TEST_F(QuillmarkGenTest, FailedWritesSayWhereAndWhy) {
    WriteOldFiles(m_dir);
    fs::remove(H());
    // Writes follow the link to the device and fail with ENOSPC. The link counts as an existing
    // file, so the question about the header is still asked.
    fs::create_symlink("/dev/full", H());  // a full disk
    const GenResult full = RunExample({"--yes"});
    EXPECT_EQ(full.nStatus, 1);
    EXPECT_EQ(full.strErr, H() + kReplaceTail + Cpp() + kReplaceTail + "I/O Error\n" + H() +
                               ": No space left on device\n");
    EXPECT_EQ(ReadFileBytes(Cpp()), "old implementation\n");

    // Removes the link, not the device. With no header left, the next run asks about the
    // implementation alone.
    fs::remove(H());
    ASSERT_EQ(chmod(Cpp().c_str(), 0444), 0);
    GenSetup setup;
    setup.bEnforcePermissions = true;
    // As with the folder test, a user whom the mode bits do not bind could write the file anyway,
    // and the expected refusal would not occur.
    if (RunShell("test -w '" + Cpp() + "'", setup).nStatus == 0) {
        GTEST_SKIP() << "permissions cannot be enforced here";
    }
    const GenResult readOnly = RunExample({"--yes"}, setup);
    EXPECT_EQ(readOnly.nStatus, 1);
    EXPECT_EQ(readOnly.strErr,
              Cpp() + kReplaceTail + "I/O Error\n" + Cpp() + ": Permission denied\n");
    // The header did not exist before this run, so leaving the folder as it was means that none
    // may appear, even though creating it was permitted.
    EXPECT_FALSE(fs::exists(H()));
    EXPECT_EQ(ReadFileBytes(Cpp()), "old implementation\n");
}

}  // namespace

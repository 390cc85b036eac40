// quillmark-gen --add-to-project and the description's "project" through the real binary: the
// written pair goes into the project and its filters once, previews show the new texts, and a
// project that cannot take the items is refused with every file left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "GenProcess.h"
#include "cli/GenOptions.h"
#include "cli/ProjectUpdates.h"
#include "framework/core/FolderLock.h"
#include "support/FolderLockChild.h"
#include "support/RunAsNobody.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Starts with a byte order mark, ends its lines with CR LF and keeps sources and headers in
// separate groups. The tests look for new items with the same indentation and line ends, so a
// change to this layout has to be carried into their expected strings.
constexpr const char* kProject =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Project DefaultTargets=\"Build\" "
    "xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
    "  <ItemGroup>\r\n"
    "    <ClCompile Include=\"src\\App.cpp\" />\r\n"
    "  </ItemGroup>\r\n"
    "  <ItemGroup>\r\n"
    "    <ClInclude Include=\"src\\App.h\" />\r\n"
    "  </ItemGroup>\r\n"
    "  <Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.targets\" />\r\n"
    "</Project>\r\n";

// Unlike the project, this holds both kinds of item in one group, each with a Filter child. A new
// item is expected to get the filter that the existing item of its kind has here.
constexpr const char* kFilters =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Project ToolsVersion=\"4.0\" "
    "xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n"
    "  <ItemGroup>\r\n"
    "    <ClCompile Include=\"src\\App.cpp\">\r\n"
    "      <Filter>Source Files</Filter>\r\n"
    "    </ClCompile>\r\n"
    "    <ClInclude Include=\"src\\App.h\">\r\n"
    "      <Filter>Header Files</Filter>\r\n"
    "    </ClInclude>\r\n"
    "  </ItemGroup>\r\n"
    "</Project>\r\n";

// The tail shared by the refusal messages. It tells the user that the class files may be there
// although the project is as before.
const std::string kNotChanged = "; the project was not changed\n";

size_t Count(const std::string& text, const std::string& part) {
    size_t nCount = 0;
    // The search resumes one character after each hit, so overlapping hits would count too. The
    // part must not be empty, for an empty one is found at every position.
    for (size_t nPos = text.find(part); nPos != std::string::npos; nPos = text.find(part, nPos + 1))
        ++nCount;
    return nCount;
}

// Each test gets its own temporary folder with an empty src, one project and its filters. The
// tests run the real program through RunGen and then compare the files' bytes, so a change in line
// ends or in the byte order mark shows up as a failure.
class AddToProjectTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(m_dir.path() / "src");
        WriteFileBytes(File("App.vcxproj"), kProject);
        WriteFileBytes(File("App.vcxproj.filters"), kFilters);
        // The runs start in the test's folder, so relative names such as src/Shape and App.vcxproj
        // are found there, and messages show them as they were typed.
        m_setup.strWorkDir = m_dir.path().string();
    }

    std::string File(const std::string& name) const { return m_dir.File(name); }
    std::string Project() const { return ReadFileBytes(File("App.vcxproj")); }
    std::string Filters() const { return ReadFileBytes(File("App.vcxproj.filters")); }

    // The class CShape into src/Shape.h and src/Shape.cpp of the test's folder.
    GenResult RunShape(std::vector<std::string> extra) const {
        // The -y answers the question about replacing files, so a test can run this again over a
        // pair that is already written.
        std::vector<std::string> args = {"-y", "-c", "CShape", "-o", "src/Shape"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGen(args, m_setup);
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_dir.path())) {
            // Names are relative and use forward slashes, so they can be compared with literals
            // whatever the temporary folder is called. Folders are listed as well as files.
            names.push_back(entry.path().lexically_relative(m_dir.path()).generic_string());
        }
        // Directory iteration has no set order, so the names are sorted. The order is by byte
        // value, which puts App.vcxproj before src.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir m_dir;
    GenSetup m_setup;
};

TEST_F(AddToProjectTest, AddsTheWrittenPairOnceAndWritesNothingElse) {
    const GenResult first = RunShape({"--add-to-project", "App.vcxproj"});
    EXPECT_EQ(first.nStatus, 0) << first.strErr;
    EXPECT_EQ(first.strErr, "");
    // The new source has to come directly after the existing one in the same group, with its
    // indentation and CR LF.
    EXPECT_NE(Project().find("    <ClCompile Include=\"src\\App.cpp\" />\r\n"
                             "    <ClCompile Include=\"src\\Shape.cpp\" />\r\n"),
              std::string::npos);
    EXPECT_NE(Project().find("    <ClInclude Include=\"src\\Shape.h\" />\r\n  </ItemGroup>"),
              std::string::npos);
    EXPECT_NE(Filters().find("    <ClInclude Include=\"src\\Shape.h\">\r\n"
                             "      <Filter>Header Files</Filter>\r\n"
                             "    </ClInclude>\r\n"),
              std::string::npos);
    // Comparing the full listing also catches a temporary or backup file left beside the project,
    // which checks on single names would miss.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"App.vcxproj", "App.vcxproj.filters", "src",
                                                   "src/Shape.cpp", "src/Shape.h"}));

    const std::string project = Project();
    const std::string filters = Filters();
    // The second run spells the path as ./App.vcxproj, so the items must be recognised as present
    // whatever the spelling. Comparing whole texts shows that nothing else in the files moved
    // either.
    const GenResult second = RunShape({"--add-to-project", "./App.vcxproj"});
    EXPECT_EQ(second.nStatus, 0);
    EXPECT_EQ(Project(), project);
    EXPECT_EQ(Filters(), filters);
}

// The code style's extensions name the items as they name the written files.
TEST_F(AddToProjectTest, TheItemsTakeTheCodeStylesExtensions) {
    const GenResult result = RunShape(
        {"--header-ext", ".hpp", "--source-ext", ".cxx", "--add-to-project", "App.vcxproj"});
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    EXPECT_NE(Project().find("    <ClCompile Include=\"src\\Shape.cxx\" />\r\n"),
              std::string::npos);
    EXPECT_NE(Project().find("    <ClInclude Include=\"src\\Shape.hpp\" />\r\n"),
              std::string::npos);
    EXPECT_NE(Filters().find("    <ClCompile Include=\"src\\Shape.cxx\">\r\n"
                             "      <Filter>Source Files</Filter>\r\n"),
              std::string::npos);
    EXPECT_NE(Filters().find("    <ClInclude Include=\"src\\Shape.hpp\">\r\n"
                             "      <Filter>Header Files</Filter>\r\n"),
              std::string::npos);
    // One hit is the .cxx item and the other the .hpp item. A further item under a default
    // extension would make the count 3.
    EXPECT_EQ(Count(Project(), "Shape."), 2u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"App.vcxproj", "App.vcxproj.filters", "src",
                                                   "src/Shape.cxx", "src/Shape.hpp"}));
}

TEST_F(AddToProjectTest, HelpShowsTheOptionTheKeyTheStatusAndAnExample) {
    const GenResult help = RunGen({"--help"});
    EXPECT_EQ(help.nStatus, 0);
    // The status 3 described here is the one the refusal tests below expect, so the help and those
    // tests have to change together.
    for (const char* pszPart :
         {"--add-to-project PROJECT", "\"project\" key", "3 written but the project not changed",
          "  quillmark-gen -y -c CShape -b CObject -o src/Shape --add-to-project Draw.vcxproj\n"}) {
        EXPECT_NE(help.strOut.find(pszPart), std::string::npos) << pszPart << help.strOut;
    }
}

TEST_F(AddToProjectTest, PathsAreRelativeToTheProjectsFolder) {
    fs::create_directory(m_dir.path() / "build");
    fs::rename(File("App.vcxproj"), File("build/App.vcxproj"));
    // With the filters gone, the run must succeed on the project alone, and the check at the end
    // shows that it does not create a filters file.
    fs::remove(File("App.vcxproj.filters"));
    // The output name is still relative to the working folder, while the item is relative to the
    // project's folder. From build, src/Shape.h is reached as ..\src\Shape.h.
    const GenResult result = RunShape({"--add-to-project", "build/App.vcxproj"});
    EXPECT_EQ(result.nStatus, 0) << result.strErr;
    const std::string project = ReadFileBytes(File("build/App.vcxproj"));
    EXPECT_NE(project.find("<ClInclude Include=\"..\\src\\Shape.h\" />"), std::string::npos);
    EXPECT_NE(project.find("<ClCompile Include=\"..\\src\\Shape.cpp\" />"), std::string::npos);
    EXPECT_FALSE(fs::exists(File("build/App.vcxproj.filters")));
}

// A project kept elsewhere and linked into the sources, or a folder reached through a link:
// the items are relative to the real file's folder, and its filters are the real ones.
TEST_F(AddToProjectTest, LinksAreFollowedToTheRealProject) {
    fs::create_directory(m_dir.path() / "shared");
    fs::rename(File("App.vcxproj"), File("shared/App.vcxproj"));
    fs::rename(File("App.vcxproj.filters"), File("shared/App.vcxproj.filters"));
    // A relative link target is resolved from the folder that holds the link, so "shared" here
    // means the test folder's own shared.
    fs::create_directory_symlink("shared", m_dir.path() / "linked");
    fs::create_symlink("shared/App.vcxproj", File("App.vcxproj"));

    // Seen from the link's place the item would be src\Shape.h; seen from the real file in shared
    // it is ..\src\Shape.h, which is what the project must hold.
    const GenResult throughFile = RunShape({"--add-to-project", "App.vcxproj"});
    EXPECT_EQ(throughFile.nStatus, 0) << throughFile.strErr;
    const std::string project = ReadFileBytes(File("shared/App.vcxproj"));
    EXPECT_NE(project.find("<ClInclude Include=\"..\\src\\Shape.h\" />"), std::string::npos)
        << project;
    EXPECT_NE(ReadFileBytes(File("shared/App.vcxproj.filters")).find("..\\src\\Shape.cpp"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(File("App.vcxproj.filters")));
    // Replacing the file at the given path would have put a plain file where the link was and left
    // the shared project unchanged.
    EXPECT_TRUE(fs::is_symlink(File("App.vcxproj")));

    // The output goes to shared/Circle and the project is named through linked, which is the same
    // folder. Once both are resolved, the item is a bare Circle.h with no folder part.
    const GenResult throughFolder = RunGen(
        {"-y", "-c", "CCircle", "-o", "shared/Circle", "--add-to-project", "linked/App.vcxproj"},
        m_setup);
    EXPECT_EQ(throughFolder.nStatus, 0) << throughFolder.strErr;
    const std::string filters = ReadFileBytes(File("shared/App.vcxproj.filters"));
    EXPECT_NE(filters.find("<ClInclude Include=\"Circle.h\">"), std::string::npos) << filters;
    EXPECT_NE(
        ReadFileBytes(File("shared/App.vcxproj")).find("<ClCompile Include=\"Circle.cpp\" />"),
        std::string::npos);
}

TEST_F(AddToProjectTest, TheDescriptionNamesTheProjectAndTheOptionOverridesIt) {
    WriteFileBytes(
        File("Shape.json"),
        R"({"spec": {"className": "CShape", "fileName": "src/Shape"}, "project": "App.vcxproj"})");
    const GenResult printed = RunGen({"--print-description", "Shape.json"}, m_setup);
    EXPECT_NE(printed.strOut.find("\"project\": \"App.vcxproj\""), std::string::npos)
        << printed.strOut;

    // No option is given here, so the project can only come from the description's key.
    const GenResult fromKey = RunGen({"-y", "Shape.json"}, m_setup);
    EXPECT_EQ(fromKey.nStatus, 0) << fromKey.strErr;
    EXPECT_NE(Project().find("src\\Shape.h"), std::string::npos);

    WriteFileBytes(File("Other.vcxproj"), kProject);
    // The first run has already written the pair, so -y is needed to replace it. Other.vcxproj has
    // no filters file, and the run still succeeds.
    const GenResult overridden =
        RunGen({"-y", "--add-to-project", "Other.vcxproj", "Shape.json"}, m_setup);
    EXPECT_EQ(overridden.nStatus, 0) << overridden.strErr;
    EXPECT_NE(ReadFileBytes(File("Other.vcxproj")).find("src\\Shape.h"), std::string::npos);
    // The printed description shows the option's value in place of the key's, so it describes what
    // a run with the same arguments would use.
    const GenResult printedOverride =
        RunGen({"--print-description", "--add-to-project", "Other.vcxproj", "Shape.json"}, m_setup);
    EXPECT_NE(printedOverride.strOut.find("\"project\": \"Other.vcxproj\""), std::string::npos);
}

TEST_F(AddToProjectTest, ABatchChangesEachProjectFileOnceAndPreviewsShowIt) {
    WriteFileBytes(File("Shape.json"),
                   R"({"spec": {"className": "CShape", "fileName": "src/Shape"}})");
    WriteFileBytes(File("Circle.json"),
                   R"({"spec": {"className": "CCircle", "fileName": "src/Circle"}})");
    const std::vector<std::string> batch = {"--add-to-project", "App.vcxproj", "Shape.json",
                                            "Circle.json"};

    // Both runs share the batch arguments and differ only in the options put before them, so the
    // preview and the real run describe the same work.
    std::vector<std::string> dryRun = {"--dry-run"};
    dryRun.insert(dryRun.end(), batch.begin(), batch.end());
    const GenResult preview = RunGen(dryRun, m_setup);
    EXPECT_EQ(preview.nStatus, 0) << preview.strErr;
    // Two classes are added but each project file has one heading, so their items are gathered
    // into a single new text. The full heading is searched for, because App.vcxproj alone would
    // also match the filters' heading.
    EXPECT_EQ(Count(preview.strOut, "==> App.vcxproj <==\n"), 1u);
    EXPECT_EQ(Count(preview.strOut, "==> App.vcxproj.filters <==\n"), 1u);
    // The items stand in the order of the descriptions, with Shape before Circle.
    EXPECT_NE(preview.strOut.find("<ClInclude Include=\"src\\Shape.h\" />\r\n"
                                  "    <ClInclude Include=\"src\\Circle.h\" />\r\n"),
              std::string::npos);
    // A dry run leaves the project as it was and writes no class file either.
    EXPECT_EQ(Project(), kProject);
    EXPECT_FALSE(fs::exists(File("src/Shape.h")));

    // Together with -y, --diff writes the files as well as showing the differences, as the counts
    // in the project below confirm.
    std::vector<std::string> diff = {"-y", "--diff"};
    diff.insert(diff.end(), batch.begin(), batch.end());
    const GenResult written = RunGen(diff, m_setup);
    EXPECT_EQ(written.nStatus, 0) << written.strErr;
    EXPECT_EQ(Count(written.strOut, "--- App.vcxproj\n"), 1u);
    EXPECT_EQ(Count(written.strOut, "--- App.vcxproj.filters\n"), 1u);
    // The tag ends in > and not in />, which is the form with a Filter child. This line can
    // therefore only come from the filters' part of the diff.
    EXPECT_NE(written.strOut.find("+    <ClCompile Include=\"src\\Circle.cpp\">\r\n"),
              std::string::npos);
    EXPECT_EQ(Count(Project(), "src\\Shape.cpp"), 1u);
    EXPECT_EQ(Count(Project(), "src\\Circle.cpp"), 1u);
    EXPECT_EQ(Count(Filters(), "src\\Circle.h"), 1u);
}

TEST_F(AddToProjectTest, ARunThatWritesNoFileChangesNoProject) {
    // An existing header makes the run ask whether to replace it, and that gives -n below
    // something to refuse.
    WriteFileBytes(File("src/Shape.h"), "old header\n");
    const GenResult answeredNo = RunGen(
        {"-n", "-c", "CShape", "-o", "src/Shape", "--add-to-project", "App.vcxproj"}, m_setup);
    EXPECT_EQ(answeredNo.nStatus, 1);
    // A class name cannot start with a digit, so this run fails even though -y would have allowed
    // the replacement.
    const GenResult badName =
        RunGen({"-y", "-c", "2D", "-o", "src/Shape", "--add-to-project", "App.vcxproj"}, m_setup);
    EXPECT_EQ(badName.nStatus, 1);
    EXPECT_EQ(Project(), kProject);
    EXPECT_EQ(Filters(), kFilters);
    EXPECT_EQ(ReadFileBytes(File("src/Shape.h")), "old header\n");
}

TEST_F(AddToProjectTest, ARefusedProjectLeavesEveryProjectFileAsItWas) {
    // The padding alone is 64 KiB, twice the 32 KiB limit of the case that uses it. It sits in a
    // comment, so the project stays well-formed and only the writing can fail.
    const std::string padding(64 * 1024, ' ');
    const std::string largeProject = std::string(kProject) + "<!--" + padding + "-->\r\n";
    // Just under the file size limit below, and over it with the new items.
    const std::string fullFilters =
        kFilters + std::string(32 * 1024 - std::string(kFilters).size() - 40, '\n');
    // The cases go from a wrong kind of file, through texts that cannot be parsed, to writes that
    // fail. In the "no XML" case byte 14 is the length of its text. The last case matters most:
    // the project can be written but its filters cannot, so the project has to get its old text
    // back.
    const struct {
        const char* pszName;
        const char* pszProject;  // the option's value
        std::string projectText;
        std::string filtersText;
        // RLIM_INFINITY sets no limit. With 32 KiB, a write beyond that size fails with the
        // system's "File too large" message.
        rlim_t nFileSizeLimit;
        bool bFiltersLinked;  // a second name has it rewritten in place, at commit
        std::string message;
    } cases[] = {
        {"a CMake list", "CMakeLists.txt", "project(App)\n", kFilters, RLIM_INFINITY, false,
         "CMakeLists.txt: not a Visual Studio C++ project; only .vcxproj project files are "
         "supported"},
        {"an old project", "App.vcproj", "<VisualStudioProject/>\n", kFilters, RLIM_INFINITY, false,
         "App.vcproj: not a Visual Studio C++ project; only .vcxproj project files are supported"},
        {"no XML", "App.vcxproj", "App.cpp App.h\n", kFilters, RLIM_INFINITY, false,
         "App.vcxproj: not XML: No document element found at byte 14"},
        {"no MSBuild", "App.vcxproj", "<Project xmlns=\"urn:x\"><ItemGroup/></Project>\n", kFilters,
         RLIM_INFINITY, false,
         "App.vcxproj: not an MSBuild project: the root is not a Project element in the MSBuild "
         "namespace or in none"},
        {"broken filters", "App.vcxproj", kProject, "<Project>\r\n", RLIM_INFINITY, false,
         "App.vcxproj.filters: not XML: Start-end tags mismatch at byte 10"},
        {"a project that cannot be written", "App.vcxproj", largeProject, kFilters, 32 * 1024,
         false, "App.vcxproj: cannot be written: File too large"},
        {"filters that cannot be written once the project is", "App.vcxproj", kProject, fullFilters,
         32 * 1024, true, "App.vcxproj.filters: cannot be written: File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteFileBytes(File(c.pszProject), c.projectText);
        WriteFileBytes(File(std::string(c.pszProject) + ".filters"), c.filtersText);
        // The link is made before the listing below, so its name is part of what the run must
        // leave in place.
        if (c.bFiltersLinked) fs::create_hard_link(File("App.vcxproj.filters"), File("link"));
        // Taken anew for each case, since CMakeLists.txt, App.vcproj and their filters stay in the
        // folder for the later ones.
        const std::vector<std::string> before = Entries();
        // A copy, so that one case's size limit does not carry over to the next.
        GenSetup setup = m_setup;
        setup.nFileSizeLimit = c.nFileSizeLimit;
        const GenResult result =
            RunGen({"-c", "CShape", "-o", "src/Shape", "--add-to-project", c.pszProject}, setup);
        // Status 3 rather than 1, because the class itself was written and only the project was
        // refused.
        EXPECT_EQ(result.nStatus, 3);
        // The whole error text is compared, so a second message or a question would fail the test
        // too.
        EXPECT_EQ(result.strErr, "quillmark-gen: " + c.message + kNotChanged);
        EXPECT_EQ(ReadFileBytes(File(c.pszProject)), c.projectText);
        EXPECT_EQ(ReadFileBytes(File(std::string(c.pszProject) + ".filters")), c.filtersText);
        std::vector<std::string> expected = before;
        for (const char* pszWritten : {"src/Shape.cpp", "src/Shape.h"}) {
            // A name is added only when absent, since a name listed twice could never match the
            // folder's listing.
            if (std::find(expected.begin(), expected.end(), pszWritten) == expected.end()) {
                expected.push_back(pszWritten);
            }
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Entries(), expected);  // the class written, no temporary file left
        // With the pair gone, the next case is not asked about replacing it, which matters because
        // these runs pass neither -y nor -n. Removing the link does nothing in cases that made
        // none, as fs::remove does not fail on a missing file.
        fs::remove(File("src/Shape.h"));
        fs::remove(File("src/Shape.cpp"));
        fs::remove(File("link"));
    }
}

TEST_F(AddToProjectTest, AReadOnlyProjectFileIsRefused) {
    // Only the filters are read-only and the project itself could be written. Both must stay
    // unchanged, so that the two never disagree about the items.
    fs::permissions(File("App.vcxproj.filters"), fs::perms::owner_read | fs::perms::group_read);
    const GenResult result = RunShape({"--add-to-project", "App.vcxproj"});
    EXPECT_EQ(result.nStatus, 3);
    EXPECT_EQ(result.strErr, "quillmark-gen: App.vcxproj.filters: read-only" + kNotChanged);
    EXPECT_EQ(Project(), kProject);
    EXPECT_EQ(Filters(), kFilters);
}

TEST_F(AddToProjectTest, AProjectThatIsNoFileIsRefused) {
    fs::create_directory(m_dir.path() / "Dir.vcxproj");
    const struct {
        const char* pszProject;
        std::string message;
    } cases[] = {
        {"Missing.vcxproj", "Missing.vcxproj: cannot be read: No such file or directory"},
        {"Dir.vcxproj", "Dir.vcxproj: not a regular file"},
    };
    for (const auto& c : cases) {
        const GenResult result = RunShape({"--add-to-project", c.pszProject});
        EXPECT_EQ(result.nStatus, 3);
        // Only the end is compared, because the second case finds the pair written by the first,
        // and the questions about replacing it come before the message even with -y.
        EXPECT_TRUE(result.strErr.ends_with("quillmark-gen: " + c.message + kNotChanged))
            << result.strErr;
    }
    // Neither refusal may leave anything behind: no project is created under the missing name, and
    // nothing is put into the folder.
    EXPECT_FALSE(fs::exists(File("Missing.vcxproj")));
    EXPECT_TRUE(fs::is_empty(m_dir.path() / "Dir.vcxproj"));
}

// A run that holds the project folder's lock (as another between reading the project and
// replacing it would) keeps a second run from reading the project until it is done, so that
// the items of both are kept.
TEST_F(AddToProjectTest, RunsOnOneProjectTakeTurns) {
    const std::string strProject = File("App.vcxproj");
    const std::string strAppItem = "    <ClInclude Include=\"src\\App.h\" />\r\n";
    std::string otherRunsProject = kProject;
    // This is the project as the first run would leave it, with its own item directly after the
    // existing header.
    otherRunsProject.insert(otherRunsProject.find(strAppItem) + strAppItem.size(),
                            "    <ClInclude Include=\"src\\Other.h\" />\r\n");
    const bool bWaited = ChildWaitsForFolderLock(
        strProject,
        [&] {
            ProjectUpdates updates;
            // The pair is never written to disk here; only its names matter for the items.
            updates.Add(strProject, CString(File("src/Shape.h")), CString(File("src/Shape.cpp")));
            updates.Apply(GenOptions{});
        },
        [&] { WriteFileBytes(strProject, otherRunsProject); });
    EXPECT_TRUE(bWaited) << "the second run did not wait for the first";
    // If the second run had read the project before getting the lock, it would have written back
    // the old text plus its own items, and this count would be 0.
    EXPECT_EQ(Count(Project(), "src\\Other.h"), 1u) << "the first run's item";
    EXPECT_EQ(Count(Project(), "src\\Shape.h"), 1u);
    EXPECT_EQ(Count(Project(), "src\\Shape.cpp"), 1u);
}

// A project whose folder another program holds past the wait's limit is refused like any
// project that cannot be written, and stays as it was.
TEST_F(AddToProjectTest, ProjectWhoseFolderAnotherRunHoldsIsRefused) {
    const std::string strProject = File("App.vcxproj");
    // Declared in the test's own scope, so the folder is still held while the run below tries to
    // take it.
    const FolderLockHolder other(strProject);
    ASSERT_TRUE(other.IsHolding());
    const auto shown = ResultWithin(5000, [&] {
        // Both times are far below the 5000 given to ResultWithin, so a run that keeps to them
        // returns in time, and an empty result means that it went on waiting.
        FolderLock::SetWaitTimes(std::chrono::milliseconds(0), std::chrono::milliseconds(200));
        ProjectUpdates updates;
        updates.Add(strProject, CString(File("src/Shape.h")), CString(File("src/Shape.cpp")));
        return std::string(updates.Apply(GenOptions{}) ? "done" : "not done");
    });
    ASSERT_TRUE(shown) << "the run waited beyond its limit";
    EXPECT_EQ(*shown, "not done");
    // A run that gave up waiting but wrote all the same would show up here.
    EXPECT_EQ(Project(), kProject);
}

}  // namespace

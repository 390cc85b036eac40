// Adding items to Visual Studio project and filters files in the form Visual Studio writes
// them: for every case the new text is the old one with lines inserted in the right places,
// it parses as XML, and adding the same items again changes nothing.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <utility>
#include <vector>

#include "cli/ProjectFileError.h"
#include "cli/ProjectSplice.h"
#include "framework/core/TextEncoding.h"

using namespace std::string_literals;

namespace {

// The UTF-8 byte order mark. The project texts here are kept without it, and the tests put it in
// front where a case wants it.
const std::string kBom = "\xEF\xBB\xBF";

// A console program with headers and sources in the project's folder, a precompiled header
// and a resource script.
constexpr const char* kDrawProject = R"(<?xml version="1.0" encoding="utf-8"?>
<Project DefaultTargets="Build" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup Label="ProjectConfigurations">
    <ProjectConfiguration Include="Debug|x64">
      <Configuration>Debug</Configuration>
      <Platform>x64</Platform>
    </ProjectConfiguration>
  </ItemGroup>
  <PropertyGroup Label="Globals">
    <VCProjectVersion>16.0</VCProjectVersion>
    <ProjectGuid>{8D3B2A4E-5F1C-4E0B-9B7A-2C6D1E8F3A90}</ProjectGuid>
    <Keyword>MFCProj</Keyword>
  </PropertyGroup>
  <Import Project="$(VCTargetsPath)\Microsoft.Cpp.Default.props" />
  <PropertyGroup Condition="'$(Configuration)|$(Platform)'=='Debug|x64'" Label="Configuration">
    <ConfigurationType>Application</ConfigurationType>
    <UseOfMfc>Dynamic</UseOfMfc>
  </PropertyGroup>
  <!-- every source uses the precompiled header -->
  <ItemDefinitionGroup Condition="'$(Configuration)|$(Platform)'=='Debug|x64'">
    <ClCompile>
      <PrecompiledHeader>Use</PrecompiledHeader>
    </ClCompile>
  </ItemDefinitionGroup>
  <ItemGroup>
    <ClInclude Include="Draw.h" />
    <ClInclude Include='stdafx.h' />
  </ItemGroup>
  <ItemGroup>
    <ClCompile Include="Draw.cpp" />
    <ClCompile Include="stdafx.cpp">
      <PrecompiledHeader Condition="'$(Configuration)|$(Platform)'=='Debug|x64'">Create</PrecompiledHeader>
    </ClCompile>
  </ItemGroup>
  <ItemGroup>
    <ResourceCompile Include="Draw.rc" />
  </ItemGroup>
  <Import Project="$(VCTargetsPath)\Microsoft.Cpp.targets" />
  <ImportGroup Label="ExtensionTargets">
  </ImportGroup>
</Project>
)";

// Sources in subfolders over several item groups; the headers only in a group for one
// configuration.
constexpr const char* kGroupsProject = R"(<?xml version="1.0" encoding="utf-8"?>
<Project DefaultTargets="Build" ToolsVersion="4.0" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup Label="ProjectConfigurations">
    <ProjectConfiguration Include="Debug|Win32">
      <Configuration>Debug</Configuration>
      <Platform>Win32</Platform>
    </ProjectConfiguration>
  </ItemGroup>
  <ItemGroup>
    <ClCompile Include="src\App.cpp" />
  </ItemGroup>
  <ItemGroup>
    <ClCompile Include="src\Shapes\Circle.cpp" />
    <None Include="ReadMe.txt" />
  </ItemGroup>
  <ItemGroup Condition="'$(Configuration)'=='Debug'">
    <ClCompile Include="src\DebugDump.cpp" />
    <ClInclude Include="src\DebugDump.h" />
  </ItemGroup>
  <Import Project="$(VCTargetsPath)\Microsoft.Cpp.targets" />
</Project>
)";

// Visual Studio's empty project: no files yet.
constexpr const char* kEmptyProject = R"(<?xml version="1.0" encoding="utf-8"?>
<Project DefaultTargets="Build" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup Label="ProjectConfigurations">
    <ProjectConfiguration Include="Debug|Win32">
      <Configuration>Debug</Configuration>
      <Platform>Win32</Platform>
    </ProjectConfiguration>
  </ItemGroup>
  <PropertyGroup Label="Globals">
    <VCProjectVersion>17.0</VCProjectVersion>
    <Keyword>Win32Proj</Keyword>
  </PropertyGroup>
  <Import Project="$(VCTargetsPath)\Microsoft.Cpp.Default.props" />
  <Import Project="$(VCTargetsPath)\Microsoft.Cpp.targets" />
  <ImportGroup Label="ExtensionTargets">
  </ImportGroup>
</Project>
)";

// A hand-trimmed project without any item group.
constexpr const char* kBareProject = R"(<?xml version="1.0" encoding="utf-8"?>
<Project xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
	<Import Project="$(VCTargetsPath)\Microsoft.Cpp.targets" />
</Project>
)";

// Filters nested by folder; most sources are in "Source Files", those of src\Shapes in its
// own filter.
constexpr const char* kNestedFilters = R"(<?xml version="1.0" encoding="utf-8"?>
<Project ToolsVersion="4.0" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup>
    <Filter Include="Source Files">
      <UniqueIdentifier>{4FC737F1-C7A5-4376-A066-2A32D752A2FF}</UniqueIdentifier>
      <Extensions>cpp;c;cc;cxx;c++;cppm;ixx;def;odl;idl;hpj;bat;asm;asmx</Extensions>
    </Filter>
    <Filter Include="Source Files\Shapes">
      <UniqueIdentifier>{0E1B6C1A-3C55-4A43-9D4B-7F1D2E6A9B10}</UniqueIdentifier>
    </Filter>
    <Filter Include="Header Files">
      <UniqueIdentifier>{93995380-89BD-4b04-88EB-625FBE52EBFB}</UniqueIdentifier>
      <Extensions>h;hh;hpp;hxx;h++;hm;inl;inc;ipp;xsd</Extensions>
    </Filter>
    <Filter Include="Header Files\Shapes">
      <UniqueIdentifier>{6B7E2D90-1F3A-4C8E-A5D2-3E9F0B1C7D24}</UniqueIdentifier>
    </Filter>
  </ItemGroup>
  <ItemGroup>
    <ClCompile Include="src\App.cpp">
      <Filter>Source Files</Filter>
    </ClCompile>
    <ClCompile Include="src\Doc.cpp">
      <Filter>Source Files</Filter>
    </ClCompile>
    <ClCompile Include="src\Shapes\Circle.cpp">
      <Filter>Source Files\Shapes</Filter>
    </ClCompile>
    <ClCompile Include="src\Shapes\Ellipse.cpp">
      <Filter>Source Files\Shapes</Filter>
    </ClCompile>
    <ClCompile Include="src\View.cpp">
      <Filter>Source Files</Filter>
    </ClCompile>
  </ItemGroup>
  <ItemGroup>
    <ClInclude Include="src\App.h">
      <Filter>Header Files</Filter>
    </ClInclude>
    <ClInclude Include="src\Shapes\Circle.h">
      <Filter>Header Files\Shapes</Filter>
    </ClInclude>
    <ClInclude Include="src\Doc.h">
      <Filter>Header Files</Filter>
    </ClInclude>
  </ItemGroup>
</Project>
)";

// The filters of Visual Studio's empty project: the three filters, no files.
constexpr const char* kEmptyFilters = R"(<?xml version="1.0" encoding="utf-8"?>
<Project ToolsVersion="4.0" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup>
    <Filter Include="Source Files">
      <UniqueIdentifier>{4FC737F1-C7A5-4376-A066-2A32D752A2FF}</UniqueIdentifier>
    </Filter>
    <Filter Include="Header Files">
      <UniqueIdentifier>{93995380-89BD-4b04-88EB-625FBE52EBFB}</UniqueIdentifier>
    </Filter>
  </ItemGroup>
</Project>
)";

// Visual Studio's empty project's filters as it writes them: the filters with the extensions
// they take, no files.
constexpr const char* kExtensionFilters = R"(<?xml version="1.0" encoding="utf-8"?>
<Project ToolsVersion="4.0" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <ItemGroup>
    <Filter Include="Source Files">
      <UniqueIdentifier>{4FC737F1-C7A5-4376-A066-2A32D752A2FF}</UniqueIdentifier>
      <Extensions>cpp;c;cc;cxx;c++;cppm;ixx;def;odl;idl;hpj;bat;asm;asmx</Extensions>
    </Filter>
    <Filter Include="Header Files">
      <UniqueIdentifier>{93995380-89BD-4b04-88EB-625FBE52EBFB}</UniqueIdentifier>
      <Extensions>h;hh;hpp;hxx;h++;hm;inl;inc;ipp;xsd</Extensions>
    </Filter>
    <Filter Include="Resource Files">
      <UniqueIdentifier>{67DA6AB6-F800-4c08-8B7A-83BB121AAD01}</UniqueIdentifier>
      <Extensions>rc;ico;cur;bmp;dlg;rc2;rct;bin;rgs;gif;jpg;jpeg;jpe;resx;tiff;tif;png;wav;mfcribbon-ms</Extensions>
    </Filter>
  </ItemGroup>
  <ItemGroup>
    <ClCompile Include="main.cpp">
      <Filter>Source Files</Filter>
    </ClCompile>
  </ItemGroup>
</Project>
)";

// Edited by hand: comments after the items on their lines, and no MSBuild namespace, which
// MSBuild 15 and later take.
constexpr const char* kCommentedProject = R"(<?xml version="1.0" encoding="utf-8"?>
<Project DefaultTargets="Build">
  <ItemGroup>
    <ClInclude Include="Draw.h" /> <!-- the document -->
  </ItemGroup>
  <ItemGroup>
    <ClCompile Include="Draw.cpp" /><!-- the document --> <!-- and its view -->
  </ItemGroup>
  <Import Project="$(VCTargetsPath)\Microsoft.Cpp.targets" />
</Project>
)";

// The two items that one class adds, header first. The order shows in the results: where both need
// a new group, as in the empty project, the header's group comes before the source's.
std::vector<ProjectItem> ClassItems(const std::string& strStem) {
    return {{"ClInclude", strStem + ".h"}, {"ClCompile", strStem + ".cpp"}};
}

// Lines inserted after one line of the old text (without their line ends).
struct Block {
    // The text of the old line, not its position; empty when the new lines come before the first
    // line. A line such as "  </ItemGroup>" may occur several times in a file.
    std::string after;
    std::vector<std::string> lines;

    // Lets whole lists of blocks be compared at once, with the lines in order.
    bool operator==(const Block&) const = default;
};

// GoogleTest finds this by the type's namespace and uses it to print a failed comparison. The
// brackets make the indentation visible, which is part of what is compared.
std::ostream& operator<<(std::ostream& out, const Block& block) {
    out << "after [" << block.after << "]:";
    for (const std::string& line : block.lines) out << " [" << line << "]";
    return out;
}

// The text's lines without their line ends; every one of them must end in eol.
std::vector<std::string> Lines(const std::string& text, const std::string& eol) {
    std::vector<std::string> lines;
    size_t nStart = 0;
    while (nStart < text.size()) {
        const size_t nEnd = text.find(eol, nStart);
        EXPECT_NE(nEnd, std::string::npos) << "a line without " << (eol == "\n" ? "LF" : "CR LF");
        // Without this stop, npos plus the length of the line end would wrap round to a small
        // offset and the loop would start again near the beginning.
        if (nEnd == std::string::npos) break;
        const std::string line = text.substr(nStart, nEnd - nStart);
        // Can only fail for CR LF: an LF that has no CR before it does not end a line there and
        // stays inside one. When eol is LF, each LF has already been used as an end.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare LF in a CR LF file: " << line;
        lines.push_back(line);
        nStart = nEnd + eol.size();
    }
    return lines;
}

// The blocks of lines that make newText out of oldText; fails when newText is not oldText with
// whole lines inserted.
std::vector<Block> InsertedBlocks(const std::string& oldText, const std::string& newText,
                                  const std::string& eol) {
    // Walks both texts once, with nOld at the next old line not yet met. Old lines A, B and new
    // lines A, X, B give one block: after A, the line X.
    const std::vector<std::string> oldLines = Lines(oldText, eol);
    const std::vector<std::string> newLines = Lines(newText, eol);
    std::vector<Block> blocks;
    size_t nOld = 0;
    for (const std::string& line : newLines) {
        // A line equal to the next old one is taken as the old one, even where an equal line was
        // inserted just before it. The bound lets lines be added after the last old line.
        if (nOld < oldLines.size() && line == oldLines[nOld]) {
            ++nOld;
            continue;
        }
        const std::string after = nOld == 0 ? "" : oldLines[nOld - 1];
        // Lines inserted one after another share their old line and go into one block; a block is
        // begun when that line's text differs from the last block's.
        if (blocks.empty() || blocks.back().after != after) blocks.push_back({after, {}});
        blocks.back().lines.push_back(line);
    }
    // A changed old line is never met, so it and the old lines after it stay uncounted while the
    // new text's lines pass as inserted. The count then falls short, which is how a change or a
    // loss shows.
    EXPECT_EQ(nOld, oldLines.size()) << "old lines changed or lost";
    return blocks;
}

// One splice with its expected result. The text is UTF-8 with LF ends and no byte order mark; the
// tests derive the other forms from it, so a case is written once.
struct SpliceCase {
    const char* pszName;
    const char* pszText;
    // Picks the function under test: a filters file gets items with a Filter element where one can
    // be found, a project file gets bare items.
    bool bFilters;
    std::vector<ProjectItem> items;
    // In the order of the file, not of the items: in the project with several groups the source
    // joins an existing group, so its block comes before the one with the header's new group.
    std::vector<Block> expected;
};

std::string Spliced(const SpliceCase& c, const std::string& text) {
    return c.bFilters ? AddFilterItems(text, c.items) : AddProjectItems(text, c.items);
}

// Takes text with LF ends only: an LF that already has a CR before it would end up with two.
std::string WithCrLf(const std::string& text) {
    std::string result;
    for (const char ch : text) result += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return result;
}

// A new item follows the last one of its kind, after the end tag if that item has children, as
// stdafx.cpp has. A group with a condition is passed over: Square.h gets a group of its own
// although DebugDump.h's group holds a header. Among the nested filters, src\Views has no files
// yet, so Grid.cpp takes "Source Files", used by three sources against two for "Source
// Files\Shapes". In names, "&" is escaped for XML as "&amp;" and ";" for MSBuild as "%3b".
const SpliceCase kCases[] = {
    {"items beside the last of their kind",
     kDrawProject,
     false,
     ClassItems("Shape"),
     {{"    <ClInclude Include='stdafx.h' />", {"    <ClInclude Include=\"Shape.h\" />"}},
      {"    </ClCompile>", {"    <ClCompile Include=\"Shape.cpp\" />"}}}},
    {"subfolders, several groups and a conditioned group",
     kGroupsProject,
     false,
     ClassItems("src\\Shapes\\Square"),
     {{"    <ClCompile Include=\"src\\Shapes\\Circle.cpp\" />",
       {"    <ClCompile Include=\"src\\Shapes\\Square.cpp\" />"}},
      {"  </ItemGroup>",
       {"  <ItemGroup>", "    <ClInclude Include=\"src\\Shapes\\Square.h\" />",
        "  </ItemGroup>"}}}},
    {"an empty project",
     kEmptyProject,
     false,
     ClassItems("Shape"),
     {{"  </ItemGroup>",
       {"  <ItemGroup>", "    <ClInclude Include=\"Shape.h\" />", "  </ItemGroup>", "  <ItemGroup>",
        "    <ClCompile Include=\"Shape.cpp\" />", "  </ItemGroup>"}}}},
    {"no item group: before the targets, indented alike",
     kBareProject,
     false,
     ClassItems("Shape"),
     {{"<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">",
       {"\t<ItemGroup>", "\t\t<ClInclude Include=\"Shape.h\" />", "\t</ItemGroup>", "\t<ItemGroup>",
        "\t\t<ClCompile Include=\"Shape.cpp\" />", "\t</ItemGroup>"}}}},
    {"a batch of classes into one project",
     kDrawProject,
     false,
     {{"ClInclude", "Shape.h"},
      {"ClCompile", "Shape.cpp"},
      {"ClInclude", "Circle.h"},
      {"ClCompile", "Circle.cpp"}},
     {{"    <ClInclude Include='stdafx.h' />",
       {"    <ClInclude Include=\"Shape.h\" />", "    <ClInclude Include=\"Circle.h\" />"}},
      {"    </ClCompile>",
       {"    <ClCompile Include=\"Shape.cpp\" />", "    <ClCompile Include=\"Circle.cpp\" />"}}}},
    {"names that MSBuild or XML would read otherwise",
     kDrawProject,
     false,
     {{"ClInclude", "a&b;$(Out)@'%x'*?.h"}, {"ClCompile", "a<b>\".cpp"}},
     {{"    <ClInclude Include='stdafx.h' />",
       {"    <ClInclude Include=\"a&amp;b%3b%24(Out)%40%27%25x%27%2a%3f.h\" />"}},
      {"    </ClCompile>", {"    <ClCompile Include=\"a&lt;b&gt;&quot;.cpp\" />"}}}},
    {"nested filters: the folder's filter, else the project's most used",
     kNestedFilters,
     true,
     {{"ClInclude", "src\\Shapes\\Square.h"},
      {"ClCompile", "src\\Shapes\\Square.cpp"},
      {"ClInclude", "src\\Views\\Grid.h"},
      {"ClCompile", "src\\Views\\Grid.cpp"}},
     {{"    </ClCompile>",
       {"    <ClCompile Include=\"src\\Shapes\\Square.cpp\">",
        "      <Filter>Source Files\\Shapes</Filter>", "    </ClCompile>",
        "    <ClCompile Include=\"src\\Views\\Grid.cpp\">", "      <Filter>Source Files</Filter>",
        "    </ClCompile>"}},
      {"    </ClInclude>",
       {"    <ClInclude Include=\"src\\Shapes\\Square.h\">",
        "      <Filter>Header Files\\Shapes</Filter>", "    </ClInclude>",
        "    <ClInclude Include=\"src\\Views\\Grid.h\">", "      <Filter>Header Files</Filter>",
        "    </ClInclude>"}}}},
    {"filters without files: no filter",
     kEmptyFilters,
     true,
     ClassItems("Shape"),
     {{"  </ItemGroup>",
       {"  <ItemGroup>", "    <ClInclude Include=\"Shape.h\" />", "  </ItemGroup>", "  <ItemGroup>",
        "    <ClCompile Include=\"Shape.cpp\" />", "  </ItemGroup>"}}}},
    {"no header yet: the filter whose extensions take it",
     kExtensionFilters,
     true,
     ClassItems("Shape"),
     {{"    </ClCompile>",
       {"    <ClCompile Include=\"Shape.cpp\">", "      <Filter>Source Files</Filter>",
        "    </ClCompile>"}},
      {"  </ItemGroup>",
       {"  <ItemGroup>", "    <ClInclude Include=\"Shape.h\">",
        "      <Filter>Header Files</Filter>", "    </ClInclude>", "  </ItemGroup>"}}}},
    {"comments after the items, no namespace",
     kCommentedProject,
     false,
     ClassItems("Shape"),
     {{"    <ClInclude Include=\"Draw.h\" /> <!-- the document -->",
       {"    <ClInclude Include=\"Shape.h\" />"}},
      {"    <ClCompile Include=\"Draw.cpp\" /><!-- the document --> <!-- and its view -->",
       {"    <ClCompile Include=\"Shape.cpp\" />"}}}},
};

TEST(ProjectSpliceTest, InsertsOnlyTheNewLinesKeepsTheFileAndAddsNothingTheSecondTime) {
    for (const SpliceCase& c : kCases) {
        // Both choices in every combination, because the splice must keep the mark and take up the
        // line ends the file already has.
        for (const auto& [bBom, bCrLf] : {std::pair{true, true}, std::pair{false, true},
                                          std::pair{true, false}, std::pair{false, false}}) {
            SCOPED_TRACE(std::string(c.pszName) + (bBom ? ", BOM" : ", no BOM") +
                         (bCrLf ? ", CR LF" : ", LF"));
            const std::string eol = bCrLf ? "\r\n" : "\n";
            const std::string prefix = bBom ? kBom : "";
            // The body is kept apart from the mark, so that the comparison of lines can leave the
            // mark out.
            const std::string body = bCrLf ? WithCrLf(c.pszText) : c.pszText;
            const std::string oldText = prefix + body;

            const std::string newText = Spliced(c, oldText);
            // Covers both directions: a mark that was there is kept, and none is added where there
            // was none. It also has to hold before the prefix is cut off below, so a failure ends
            // the test here.
            ASSERT_TRUE(newText.starts_with(prefix + "<?xml"));
            // Compares all three at once: the new lines themselves, their places, and that the old
            // lines are still there in their order.
            EXPECT_EQ(InsertedBlocks(body, newText.substr(prefix.size()), eol), c.expected);
            pugi::xml_document document;
            // The line comparison knows nothing of XML, so a parser has to confirm that the result
            // is still well formed, as with the escaped names.
            EXPECT_TRUE(document.load_buffer(newText.data(), newText.size()));
            // The second splice must recognise its own items in its own output, including names it
            // wrote with escapes.
            EXPECT_EQ(Spliced(c, newText), newText);
        }
    }
}

TEST(ProjectSpliceTest, AnItemNamingTheSameFileCountsAsThere) {
    const std::string project = WithCrLf(kGroupsProject);
    // The first two differ from the listed paths in case, in a leading ".\" and in the kind of
    // slash. DebugDump.h counts although its group has a condition, and ReadMe.txt counts although
    // it is listed as a None item: a plain path is matched whatever its kind.
    const std::vector<ProjectItem> sameFiles = {{"ClCompile", "SRC\\app.CPP"},
                                                {"ClCompile", ".\\src/Shapes/circle.cpp"},
                                                {"ClInclude", "src\\DebugDump.h"},
                                                {"ClInclude", "ReadMe.txt"}};
    EXPECT_EQ(AddProjectItems(project, sameFiles), project);

    // One item with a list: ";" separates two files, and "%2e" is an escaped dot, so the second
    // entry names sub\b.h. The file asked for is spelled with the other slash.
    const std::string listed =
        "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
        "  <ItemGroup>\n    <ClInclude Include=\"a.h;sub\\b%2eh\" />\n  </ItemGroup>\n"
        "</Project>\n";
    EXPECT_EQ(AddProjectItems(listed, {{{"ClInclude", "sub/b.h"}}}), listed);
}

// Every way an item's value may name a new file, some of which only its key shows, and names
// close to it that are other files.
TEST(ProjectSpliceTest, ValuesNamingTheNewFile) {
    // Each value is the whole Include of the project's one item. Escapes are undone, both slashes
    // and both cases are equal, a list is searched entry by entry, and wildcards are matched. An
    // empty entry after a trailing ";" does no harm.
    const struct {
        const char* pszValue;
        // False for paths that only resemble the file, and for $(SolutionDir): unlike the
        // project's own folder, that property is not resolved to a place.
        bool bNames;
    } cases[] = {
        {R"(src\Shapes\Shape.h)", true},
        {R"(SRC\SHAPES\SHAPE.H)", true},
        {R"(src/Shapes/Shape.h)", true},
        {R"(src\Shapes\Sh%61pe.h)", true},  // an escape in the name
        {R"(src\Shapes%5cShape.h)", true},  // an escaped separator
        {R"(src\Shapes\Shape%2eh)", true},  // an escape that makes the name
        {R"(.\src\Shapes\Shape.h)", true},
        {R"($(ProjectDir)src\Shapes\Shape.h)", true},
        {R"($(MSBuildProjectDirectory)\src/Shapes/Shape.h)", true},
        {R"(x.h;src\Shapes\Shape.h)", true},
        {R"(x.h;SRC/shapes/shape.h;y.h)", true},
        {R"(src\**\*.h)", true},
        {R"(src\Shapes\S?ape.h)", true},
        {R"(src\*\Shape.h)", true},  // a wildcard before the name
        {R"(**\SHAPE.h)", true},
        {R"(src\**)", true},
        {R"(src\*\Circle.h)", false},
        {R"(src\Shape.h)", false},  // the name in another folder
        {R"(src\Shapes\Shape.hpp)", false},
        {R"(src\Shapes\Shape.h;)", true},
        {R"(src\Shapes\Shape.h.bak;x.h)", false},
        {R"($(SolutionDir)src\Shapes\Shape.h)", false},
    };
    const std::vector<ProjectItem> items = {{"ClInclude", "src\\Shapes\\Shape.h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszValue);
        // The s suffix makes the literal a std::string; without it the next plus would try to add
        // two pointers.
        const std::string project =
            "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
            "  <ItemGroup>\n    <ClInclude Include=\""s +
            c.pszValue + "\" />\n  </ItemGroup>\n</Project>\n";
        // Unchanged text is the sign that the value was taken to name the file. For the other
        // values it is enough that something was added.
        EXPECT_EQ(AddProjectItems(project, items) == project, c.bNames);
    }
}

// The filter of a new file's folder is the one its other files use, however their values name
// that folder; the project's other files use another filter.
TEST(ProjectSpliceTest, ValuesNamingTheNewFilesFolder) {
    const struct {
        const char* pszValue;
        // False also for src\Shapes, which is a file called Shapes in the folder src, and for
        // src\ShapesX, which merely begins with the folder's name.
        bool bInFolder;
    } cases[] = {
        {R"(src\Shapes\Circle.cpp)", true},
        {R"(SRC/shapes/Circle.cpp)", true},
        {R"(.\src\Shapes\Circle.cpp)", true},
        {R"($(ProjectDir)src\Shapes\Circle.cpp)", true},
        {R"(src%5cShapes\Circle.cpp)", true},
        {R"(src\Shapes%5cCircle.cpp)", true},  // the folder shown only by the escape
        {R"(src\Shape%73\Circle.cpp)", true},
        {R"(src\ShapesX\Circle.cpp)", false},
        {R"(src\Shapes)", false},
        {R"(Shapes\Circle.cpp)", false},
        {R"($(SolutionDir)src\Shapes\Circle.cpp)", false},
    };
    const std::vector<ProjectItem> items = {{"ClCompile", "src\\Shapes\\Square.cpp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszValue);
        // Two files use "Other" and one uses "Shapes", so the most used filter is "Other". The new
        // file can get "Shapes" only when the third item is recognised as lying in its folder.
        const std::string filters =
            "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
            "  <ItemGroup>\n"
            "    <ClCompile Include=\"a.cpp\">\n      <Filter>Other</Filter>\n    </ClCompile>\n"
            "    <ClCompile Include=\"b.cpp\">\n      <Filter>Other</Filter>\n    </ClCompile>\n"
            "    <ClCompile Include=\""s +
            c.pszValue +
            "\">\n      <Filter>Shapes</Filter>\n    </ClCompile>\n"
            "  </ItemGroup>\n</Project>\n";
        const std::string added = AddFilterItems(filters, items);
        // The text runs from the end of the new item's Include into its Filter element, so a
        // filter of another item cannot satisfy it.
        EXPECT_NE(added.find("Square.cpp\">\n      <Filter>"s + (c.bInFolder ? "Shapes" : "Other")),
                  std::string::npos)
            << added;
    }
}

// A file in the project's own folder takes the filter of the other files there, however their
// values name them, as a file in any other folder does.
TEST(ProjectSpliceTest, AFileInTheProjectsFolderTakesItsNeighboursFilter) {
    const struct {
        const char* pszValue;  // the one file beside the new one
        const char* pszNewFile;
        // "Root" is used once and "Other" twice, so "Root" must come from the neighbour and not
        // from the count. The last row asks for a file in x, which must not take the filter of the
        // project's own folder.
        const char* pszFilter;
    } cases[] = {
        {"a.cpp", "Shape.cpp", "Root"},
        {R"(.\a.cpp)", "Shape.cpp", "Root"},
        {"$(ProjectDir)a.cpp", "Shape.cpp", "Root"},
        {"a%2Ecpp", "Shape.cpp", "Root"},
        {"a.cpp", R"(x\Shape.cpp)", "Other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszValue);
        const std::string filters =
            "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
            "  <ItemGroup>\n"
            "    <ClCompile Include=\""s +
            c.pszValue +
            "\">\n      <Filter>Root</Filter>\n    </ClCompile>\n"
            "    <ClCompile Include=\"x\\b.cpp\">\n      <Filter>Other</Filter>\n    </ClCompile>\n"
            "    <ClCompile Include=\"x\\d.cpp\">\n      <Filter>Other</Filter>\n    </ClCompile>\n"
            "  </ItemGroup>\n</Project>\n";
        const std::vector<ProjectItem> items = {{"ClCompile", c.pszNewFile}};
        const std::string added = AddFilterItems(filters, items);
        // A file in x also ends in Shape.cpp, so one search serves every row. The "<" at the end
        // demands the whole filter name.
        EXPECT_NE(added.find("Shape.cpp\">\n      <Filter>"s + c.pszFilter + "<"),
                  std::string::npos)
            << added;
    }
}

// Items that name the new files otherwise than by their paths.
TEST(ProjectSpliceTest, PropertiesAndWildcardsNameTheFilesToo) {
    const struct {
        const char* pszItems;
        // The files that still have to be added, in the order of the items asked for; empty when
        // the project's items already cover both.
        std::vector<std::string> added;
    } cases[] = {
        {R"(<ClInclude Include="$(ProjectDir)Shape.h" />
    <ClCompile Include="$(MSBuildThisFileDirectory)src\Shape.cpp" />)",
         {}},
        {R"(<ClCompile Include="$(msbuildprojectdirectory)/src/Shape.cpp;Draw.cpp" />)",
         {"Shape.h"}},
        {R"(<ClCompile Include="src\*.cpp" />
    <ClInclude Include="**\S?ape.*" />)",
         {}},
        {R"(<ClCompile Include="**\*.cpp" Exclude="src\Sh*.cpp" />
    <ClInclude Include="src\*\*.h" />)",
         {"Shape.h", "src\\Shape.cpp"}},
        {R"(<None Include="**\*" />)", {"Shape.h", "src\\Shape.cpp"}},        // another kind's
        {R"(<ClCompile Include="*.cpp" />)", {"Shape.h", "src\\Shape.cpp"}},  // another folder
        {R"(<ClCompile Include="$(SolutionDir)src\Shape.cpp" />)", {"Shape.h", "src\\Shape.cpp"}},
    };
    // One file in the project's folder and one in src. This separates the wildcards: "**" also
    // matches no folder at all, so "**\S?ape.*" covers Shape.h, while "src\*\*.h" does not.
    // "**\*.cpp" would cover the source, but the Exclude of "src\Sh*.cpp" takes it out again.
    const std::vector<ProjectItem> items = {{"ClInclude", "Shape.h"},
                                            {"ClCompile", "src\\Shape.cpp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszItems);
        const std::string project =
            "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
            "  <ItemGroup>\n    " +
            std::string(c.pszItems) + "\n  </ItemGroup>\n</Project>\n";
        const std::string added = AddProjectItems(project, items);
        std::vector<std::string> names;
        for (const ProjectItem& item : items) {
            // A new item is written with its plain path, while the rows spell the files with
            // properties, wildcards or lists. A hit for the plain path therefore means that the
            // item was added.
            if (added.find("Include=\"" + item.strInclude + "\"") != std::string::npos) {
                names.push_back(item.strInclude);
            }
        }
        EXPECT_EQ(names, c.added) << added;
    }
}

// The UTF-16 bytes of UTF-8 text, in either byte order, after the byte order mark.
std::string Utf16(const std::string& utf8, bool bBigEndian) {
    // The mark is put in front as UTF-8 and converted with the rest, which gives it the chosen
    // byte order. The text passed in must be valid UTF-8 and have no mark of its own, or the
    // result would carry two.
    const auto order =
        bBigEndian ? TextEncoding::ByteOrder::kBigEndian : TextEncoding::ByteOrder::kLittleEndian;
    return *TextEncoding::Utf16FromUtf8("\xEF\xBB\xBF" + utf8, order);
}

// A file saved as UTF-16 (older Visual Studio, other tools) is written back in UTF-16: the
// same lines added, every other byte as it was.
TEST(ProjectSpliceTest, Utf16FilesStayUtf16) {
    for (const SpliceCase& c : kCases) {
        for (const bool bBigEndian : {false, true}) {
            SCOPED_TRACE(std::string(c.pszName) + (bBigEndian ? ", UTF-16BE" : ", UTF-16LE"));
            std::string text = WithCrLf(c.pszText);
            const size_t nEncoding = text.find("encoding=\"utf-8\"");
            // The declaration has to agree with the bytes that follow. The 10 skips encoding=" up
            // to the value, and the 5 is the length of the old value, so the quotes stay.
            if (nEncoding != std::string::npos) text.replace(nEncoding + 10, 5, "utf-16");
            const std::string newText = Spliced(c, Utf16(text, bBigEndian));
            // The result for the same text in UTF-8, converted, is what is expected here. Where
            // the lines go is checked by the cases' own blocks in another test; this one checks
            // that the encoding changes nothing else.
            EXPECT_EQ(newText, Utf16(Spliced(c, text), bBigEndian));
            // Needs the items to be recognised in UTF-16 text as well, or a second run would add
            // them again.
            EXPECT_EQ(Spliced(c, newText), newText);
        }
    }
}

TEST(ProjectSpliceTest, RefusesWhatIsNoMsBuildProject) {
    const struct {
        // A std::string because the last text holds zero bytes, at the first of which a plain
        // literal would end; its s suffix keeps them. After the little-endian mark come "<" and
        // "P", then D800, the first half of a surrogate pair, followed by ">" instead of a second
        // half.
        std::string text;
        // Just the beginning of the message, since what follows, such as the place of the error,
        // is not fixed by every row. The file with the XHTML namespace has the right root name, so
        // it is the namespace that gets it refused.
        const char* pszReason;
    } cases[] = {
        {"", "not XML: No document element found at byte 0"},
        {"cmake_minimum_required(VERSION 3.16)\n", "not XML"},
        {"<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n  "
         "<ItemGroup>\n</Project>\n",
         "not XML: Start-end tags mismatch"},
        {"<?xml version=\"1.0\"?>\n<VisualStudioProject ProjectType=\"Visual C++\" "
         "Version=\"9.00\">\n"
         "</VisualStudioProject>\n",
         "not an MSBuild project"},
        {"<Project xmlns=\"http://www.w3.org/1999/xhtml\">\n</Project>\n",
         "not an MSBuild project"},
        {"\xFF\xFE<\0P\0\x00\xD8>\0"s, "not XML: the UTF-16 text holds a broken character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            AddProjectItems(c.text, ClassItems("Shape"));
            // Reached when nothing was thrown. An exception of another type passes the handler
            // below, and GoogleTest reports it as a failure of the test.
            ADD_FAILURE() << "accepted";
        } catch (const ProjectFileError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.pszReason)) << e.what();
        }
    }
}

}  // namespace

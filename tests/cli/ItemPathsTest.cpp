// The names MSBuild items give files, as keys and as wildcards.
#include <gtest/gtest.h>

#include "cli/ItemPaths.h"

namespace {

TEST(ItemPathsTest, KeysOfOneFileAreEqual) {
    for (const char* pszPath :
         {"src\\Shape.h", "SRC/shape.H", ".\\src\\Shape.h", "$(ProjectDir)src\\Shape.h",
          "$(MSBuildThisFileDirectory)src/Shape.h", "$(msbuildprojectdirectory)\\src\\Shape.h"}) {
        EXPECT_EQ(FileKey(pszPath), "src\\shape.h") << pszPath;
    }
    EXPECT_EQ(FileKey("$(SolutionDir)src\\Shape.h"), "$(solutiondir)src\\shape.h");
    EXPECT_EQ(ListedKeys("a.h;Sub%5cB.h;"), (std::vector<std::string>{"a.h", "sub\\b.h", ""}));
}

// Only a "%" and two hexadecimal digits are an escape; any other "%" is itself.
TEST(ItemPathsTest, EscapesInValues) {
    const struct {
        const char* pszValue;
        const char* pszKey;
    } cases[] = {
        {"a%2eh", "a.h"}, {"%41%42", "ab"},   {"%%41", "%a"},     {"a%4", "a%4"},
        {"a%", "a%"},     {"%zz%41", "%zza"}, {"%2E\\%5C", "\\"}, {"%24(ProjectDir)a", "a"},
    };
    std::string buffer;
    for (const auto& c : cases) {
        EXPECT_EQ(ValueKey(c.pszValue, buffer), c.pszKey) << c.pszValue;
        EXPECT_EQ(ListedKeys(c.pszValue), std::vector<std::string>{c.pszKey}) << c.pszValue;
    }
}

// A plain value is compared as its own text; every other one needs its key made, and each
// plain one's key is its text with letter case and slashes aside.
TEST(ItemPathsTest, PlainValuesAreTheirOwnKeys) {
    const struct {
        const char* pszValue;
        bool bPlain;
    } cases[] = {
        {"src\\Shape.h", true},
        {"SRC/shape.H", true},
        {"src\\*.h", true},
        {" $(ProjectDir)a.h", true},  // a property only at the start
        {"a%2eh", false},
        {"src%5cShape.h", false},
        {"$(ProjectDir)a.h", false},
        {"$(SolutionDir)a.h", false},
        {".\\a.h", false},
        {"./a.h", false},
        {"..\\a.h", false},
    };
    std::string buffer;
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainValue(c.pszValue), c.bPlain) << c.pszValue;
        if (c.bPlain) {
            EXPECT_TRUE(PlainEquals(c.pszValue, ValueKey(c.pszValue, buffer))) << c.pszValue;
        }
    }
    EXPECT_TRUE(PlainEquals("SRC/Shapes", "src\\shapes"));
    EXPECT_FALSE(PlainEquals("src\\shape", "src\\shapes"));
    EXPECT_FALSE(PlainEquals("src\\", "src"));
    EXPECT_FALSE(PlainEquals("src\\", "src/"));  // a key holds no "/"
}

TEST(ItemPathsTest, NamesAndSeparators) {
    const struct {
        const char* pszPath;
        const char* pszName;
        const char* pszFolder;
        size_t nSeparator;
    } cases[] = {
        {"src\\Shapes\\Shape.h", "Shape.h", "src\\Shapes", 10},
        {"src/Shapes\\Shape.h", "Shape.h", "src/Shapes", 10},
        {"src\\Shapes/Shape.h", "Shape.h", "src\\Shapes", 10},
        {"Shape.h", "Shape.h", "", std::string_view::npos},
        {"src\\", "", "src", 3},
        {"", "", "", std::string_view::npos},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOf(c.pszPath), c.pszName) << c.pszPath;
        EXPECT_EQ(FolderOf(c.pszPath), c.pszFolder) << c.pszPath;
        EXPECT_EQ(LastSeparator(c.pszPath), c.nSeparator) << c.pszPath;
    }
}

TEST(ItemPathsTest, Wildcards) {
    const struct {
        const char* pszPattern;
        const char* pszKey;
        bool bMatches;
    } cases[] = {
        {"*.cpp", "shape.cpp", true},
        {"*.cpp", "src\\shape.cpp", false},  // "*" stays in its folder
        {"src\\*.cpp", "src\\shape.cpp", true},
        {"**\\*.cpp", "shape.cpp", true},  // "**" is any number of folders, none too
        {"**\\*.cpp", "a\\b\\shape.cpp", true},
        {"src\\**\\s?ape.*", "src\\x\\shape.h", true},
        {"s?ape.cpp", "shhape.cpp", false},
        {"*a*e*", "shape", true},
        {"*.h", "shape.hpp", false},
        {"**", "a\\b", true},
        {"src\\**", "lib\\a", false},
        {"**\\**\\**\\**\\**\\**\\**\\**\\x", "a\\b\\c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WildcardMatches(c.pszPattern, c.pszKey), c.bMatches)
            << c.pszPattern << " against " << c.pszKey;
    }
    EXPECT_TRUE(IsWildcard("src\\*.h"));
    EXPECT_TRUE(IsWildcard("a?.h"));
    EXPECT_FALSE(IsWildcard("src\\shape.h"));
}

}  // namespace

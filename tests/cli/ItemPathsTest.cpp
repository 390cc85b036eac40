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

/*
 * Checks replacement of a placeholder in a text, in place. A table drives the parameterised test,
 * one named case per row, and a separate test covers text with a NUL inside, which the table's C
 * strings cannot hold. The cases fix one left-to-right pass: the scan goes on after each value put
 * in, so a value is never searched again.
 */
#include <gtest/gtest.h>

#include "generation/ReplacePlaceholder.h"

namespace {

struct ReplaceCase {
    const char* pszName;
    const char* pszText;
    const char* pszPlaceholder;
    const char* pszValue;
    const char* pszExpected;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of ReplaceCase.
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.pszName; }

const ReplaceCase kCases[] = {
    {"WholeText", "<ClassName>", "<ClassName>", "CShape", "CShape"},
    {"TwiceInARow", "<ClassName><ClassName>", "<ClassName>", "CShape", "CShapeCShape"},
    {"InsideExtraBrackets", "<<ClassName>>", "<ClassName>", "CShape", "<CShape>"},
    {"AtTheVeryEnd", "class <ClassName>", "<ClassName>", "CShape", "class CShape"},
    {"OtherLetterCase", "<classname> <CLASSNAME>", "<ClassName>", "CShape",
     "<classname> <CLASSNAME>"},
    {"BlankBeforeBracket", "<ClassName >", "<ClassName>", "CShape", "<ClassName >"},
    {"ValueHoldsThePlaceholder", "<ClassName>", "<ClassName>", "x<ClassName>", "x<ClassName>"},
    {"ValueHoldsItEveryTime", "<ClassName>-<ClassName>", "<ClassName>", "<ClassName><ClassName>",
     "<ClassName><ClassName>-<ClassName><ClassName>"},
    {"EmptyValueDeletes", "a<ClassName>b<ClassName>", "<ClassName>", "", "ab"},
    {"TextShorterThanPlaceholder", "<Class", "<ClassName>", "CShape", "<Class"},
    {"EmptyText", "", "<ClassName>", "CShape", ""},
    {"EmptyPlaceholder", "abc", "", "CShape", "abc"},
    {"NoOverlap", "aaaa", "aa", "b", "bb"},
    {"OverlapScansOnAfterTheMatch", "aaa", "aa", "b", "ba"},
    {"ValueCompletesAFollowingPlaceholder", "<Class<ClassName>Name>", "<ClassName>", "",
     "<ClassName>"},
};

class ReplacePlaceholderTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplacePlaceholderTest, GivesTheDocumentedResult) {
    const ReplaceCase& c = GetParam();
    CString text = c.pszText;
    ReplacePlaceholder(text, c.pszPlaceholder, c.pszValue);
    EXPECT_EQ(text.str(), c.pszExpected);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReplacePlaceholderTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(ReplacePlaceholderTest, KeepsBytesAfterANul) {
    // The length is given because a plain C string would end at the NUL.
    CString text(std::string("a\0<X>b<X>", 9));
    ReplacePlaceholder(text, "<X>", "1");
    // The literal is split so that the 1 is not read as part of the octal escape before it; the
    // five bytes are a, NUL, 1, b, 1.
    EXPECT_EQ(text.str(), std::string("a\0"
                                      "1b1",
                                      5));
}

}  // namespace

/*
 * Compares the diff of two texts with hunks written out by hand, each case being one row of a
 * table run through a single parameterized test. The test puts the two header lines before the
 * row's hunks, so rows hold hunks only. Equal texts are tested apart, as they give no header
 * either.
 */
#include <gtest/gtest.h>

#include "cli/UnifiedDiff.h"

namespace {

// Both ends are included: Numbered(1, 3) is "1\n2\n3\n".
std::string Numbered(int nFirst, int nLast) {
    std::string text;
    for (int n = nFirst; n <= nLast; ++n) text += std::to_string(n) + "\n";
    return text;
}

struct DiffCase {
    const char* pszName;
    std::string strOld;
    std::string strNew;
    std::string strHunks;  // after the two header lines
};

const DiffCase kCases[] = {
    {"OneLineChanged", Numbered(1, 30), Numbered(1, 9) + "X\n" + Numbered(11, 30),
     "@@ -7,7 +7,7 @@\n 7\n 8\n 9\n-10\n+X\n 11\n 12\n 13\n"},
    {"InsertedAtTheStart", "1\n2\n3\n", "0\n1\n2\n3\n", "@@ -1,3 +1,4 @@\n+0\n 1\n 2\n 3\n"},
    {"TwoHunks", Numbered(1, 20), Numbered(1, 5) + Numbered(7, 14) + Numbered(16, 20),
     "@@ -3,7 +3,6 @@\n 3\n 4\n 5\n-6\n 7\n 8\n 9\n@@ -12,7 +11,6 @@\n 12\n 13\n 14\n-15\n 16\n"
     " 17\n 18\n"},
    {"CloseChangesShareAHunk", Numbered(1, 12), "1\n2\n3\nA\n5\n6\n7\n8\n9\nB\n11\n12\n",
     "@@ -1,12 +1,12 @@\n 1\n 2\n 3\n-4\n+A\n 5\n 6\n 7\n 8\n 9\n-10\n+B\n 11\n 12\n"},
    {"NewFile", "", "a\nb\n", "@@ -0,0 +1,2 @@\n+a\n+b\n"},
    {"SingleLineRangesHaveNoCount", "a\n", "a\nb\n", "@@ -1 +1,2 @@\n a\n+b\n"},
    {"NoLineEndAtTheEnd", "a\r\nb", "a\r\nc",
     "@@ -1,2 +1,2 @@\n a\r\n-b\n\\ No newline at end of file\n+c\n\\ No newline at end of file\n"},
    {"LineEndsCount", "a\r\n", "a\n", "@@ -1 +1 @@\n-a\r\n+a\n"},
};

// GoogleTest finds this by argument type and shows the name in failures.
void PrintTo(const DiffCase& c, std::ostream* os) { *os << c.pszName; }

class UnifiedDiffTest : public testing::TestWithParam<DiffCase> {};

TEST_P(UnifiedDiffTest, WritesWhatDiffUWrites) {
    const DiffCase& c = GetParam();
    EXPECT_EQ(UnifiedDiff(c.strOld, c.strNew, "out/Shape.h"),
              "--- out/Shape.h\n+++ out/Shape.h (new)\n" + c.strHunks);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnifiedDiffTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(UnifiedDiffEqualTest, EqualTextsGiveNothing) {
    EXPECT_EQ(UnifiedDiff("a\nb\n", "a\nb\n", "x"), "");
    EXPECT_EQ(UnifiedDiff("", "", "x"), "");
}

}  // namespace

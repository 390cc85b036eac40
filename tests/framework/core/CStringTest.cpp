/*
 * Pins down the string class: positions and lengths count bytes, out-of-range requests are clamped
 * or answered with -1, and comparison is by exact byte value. It also covers loading numbered
 * texts and editing through a raw buffer, where GetBuffer must be followed by ReleaseBuffer with
 * the new length.
 */
#include <gtest/gtest.h>

#include "framework/core/CString.h"

TEST(CStringTest, PartsClampToTheText) {
    const CString text("Shape.cpp");
    EXPECT_EQ(text.Left(5), "Shape");
    EXPECT_EQ(text.Left(99), "Shape.cpp");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(3), "cpp");
    EXPECT_EQ(text.Right(99), "Shape.cpp");
    EXPECT_EQ(text.Mid(6), "cpp");
    EXPECT_EQ(text.Mid(2, 3), "ape");
    EXPECT_EQ(text.Mid(7, 99), "pp");
    EXPECT_EQ(text.Mid(99), "");
}

TEST(CStringTest, FindReportsBytePositions) {
    const CString text("a.b.c");
    EXPECT_EQ(text.Find('.'), 1);
    // The result counts from the start of the text, not from the position where the search began.
    EXPECT_EQ(text.Find('.', 2), 3);
    EXPECT_EQ(text.Find('x'), -1);
    EXPECT_EQ(text.Find("b.c"), 2);
    EXPECT_EQ(text.Find("b", 9), -1);
    EXPECT_EQ(text.ReverseFind('.'), 3);
    EXPECT_EQ(CString().ReverseFind('.'), -1);
}

TEST(CStringTest, HoldsBytesAndComparesThemExactly) {
    const CString accented("\xE9t\xE9");  // Windows-1252 bytes, not valid UTF-8
    EXPECT_EQ(accented.GetLength(), 3);
    EXPECT_NE(CString("int"), CString("Int"));
    EXPECT_LT(CString("A").Compare("a"), 0);
    EXPECT_EQ(CString("x") + "y" + CString("z") + '!', "xyz!");
    EXPECT_EQ(CString(nullptr), "");
    EXPECT_TRUE(CString("").IsEmpty());
}

TEST(CStringTest, LoadStringReportsMissingNumbers) {
    CString text("unchanged");
    EXPECT_FALSE(text.LoadString(61240));  // inside the prefix table's unused block
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(text.LoadString(61220));
    EXPECT_EQ(text, "2.0.000");
}

TEST(CStringTest, BufferEditsInPlace) {
    CString text("abcdef");
    char* p = text.GetBuffer(0);  // never shorter than the text
    p[0] = 'X';
    text.ReleaseBuffer(3);
    EXPECT_EQ(text, "Xbc");
    // The pointer is fetched again because growing the buffer may move it. The text has 3 bytes,
    // so the 2 added ones must read as NUL.
    p = text.GetBuffer(5);
    EXPECT_EQ(std::string(p, 5), std::string("Xbc\0\0", 5));
    p[3] = 'd';
    text.ReleaseBuffer(4);
    EXPECT_EQ(text, "Xbcd");
}

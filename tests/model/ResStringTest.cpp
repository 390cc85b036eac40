#include <gtest/gtest.h>

#include "framework/core/StringTable.h"
#include "model/DataMember.h"
#include "model/ResString.h"
#include "support/MakeMember.h"

TEST(ResStringTest, ReadsTheTableOnlyWhenTheIndexChanges) {
    ResString kinds(61221);
    const long before = StringTable::TEST_LookupCount();
    EXPECT_EQ(kinds.Get(1), "Pointer\t");
    EXPECT_EQ(kinds.Get(1), "Pointer\t");
    EXPECT_EQ(kinds.Get(1), "Pointer\t");
    EXPECT_EQ(StringTable::TEST_LookupCount() - before, 1);
    EXPECT_EQ(kinds.Get(4), "Const Reference\t");
    EXPECT_EQ(kinds.Get(1), "Pointer\t");
    EXPECT_EQ(StringTable::TEST_LookupCount() - before, 3);
}

TEST(ResStringTest, MissingNumberGivesEmptyText) {
    ResString prefixes(61230);
    EXPECT_EQ(prefixes.Get(0), "m_");
    EXPECT_EQ(prefixes.Get(10), "");  // 61240 has no text
}

// A list formatted line after line, as the Data Members dialog fills its list box: each line
// is the member's, and the table is read only for the families whose index changed since the
// line before.
TEST(ResStringTest, ListLinesOfAWholeListReadTheTableOncePerChange) {
    const struct {
        DataMember member;
        const char* pszLine;
        long nLookups;
    } rows[] = {
        {MakeMember("m_nA", "int", kKindData, kProtectionProtected, TRUE, TRUE, "0"),
         "protected\t m_nA\tData\tint\tConst\tStatic\t0 ", 0},
        {MakeMember("m_nB", "int", kKindData, kProtectionProtected, FALSE, FALSE, ""),
         "protected\t m_nB\tData\tint\t ", 0},
        {MakeMember("m_pC", "char", kKindPointer, kProtectionProtected, TRUE, FALSE, "NULL"),
         "protected\t m_pC\tPointer\tchar\tConst\tNULL ", 1},
        {MakeMember("m_pD", "char", kKindPointer, kProtectionPublic, FALSE, TRUE, "NULL"),
         "public    \t m_pD\tPointer\tchar\tStatic\tNULL ", 1},
        {MakeMember("m_pE", "long", kKindPointer, kProtectionPublic, FALSE, FALSE, "0"),
         "public    \t m_pE\tPointer\tlong\t0 ", 0},
        {MakeMember("m_rF", "T", kKindConstReference, kProtectionPrivate, TRUE, FALSE, "t"),
         "private    \t m_rF\tConst Reference\tT\tConst\tt ", 2},
        {MakeMember("m_nG", "int", kKindData, kProtectionProtected, FALSE, FALSE, "1"),
         "protected\t m_nG\tData\tint\t1 ", 2},
    };
    rows[0].member.GetListLine();  // every family at the first line's index
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member.m_strName.str());
        const long nBefore = StringTable::TEST_LookupCount();
        EXPECT_EQ(row.member.GetListLine(), row.pszLine);
        EXPECT_EQ(StringTable::TEST_LookupCount() - nBefore, row.nLookups);
    }
}

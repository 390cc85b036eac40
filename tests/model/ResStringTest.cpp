#include <gtest/gtest.h>

#include "framework/core/StringTable.h"
#include "model/DataMember.h"
#include "model/ResString.h"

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

TEST(ResStringTest, ListLinesOfAWholeListReadTheTableOncePerChange) {
    DataMember member;
    member.m_strName = "m_n";
    member.GetListLine();  // loads every family once
    const long before = StringTable::TEST_LookupCount();
    for (int i = 0; i < 100; ++i) member.GetListLine();
    EXPECT_EQ(StringTable::TEST_LookupCount(), before);
}

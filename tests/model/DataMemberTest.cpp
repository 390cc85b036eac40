/*
 * Checks a data member's defaults, its text for the list box and its copying. GetListLine gives
 * one tab-separated line and GetListColumns the same texts as separate columns; the tests pin
 * where the two differ. MakeMember takes name, type, kind, protection, const, static and initial
 * value, in that order.
 */
#include <gtest/gtest.h>

#include "model/DataMember.h"
#include "support/MakeMember.h"

TEST(DataMemberTest, Defaults) {
    const DataMember member;
    EXPECT_EQ(member.m_nKind, kKindData);
    EXPECT_EQ(member.m_nProtection, kProtectionProtected);
    EXPECT_EQ(member.m_strInit, "");
    EXPECT_EQ(member.m_strName, "");
    EXPECT_EQ(member.m_strType, "");
    EXPECT_FALSE(member.m_bConst);
    EXPECT_FALSE(member.m_bStatic);
}

TEST(DataMemberTest, ListLineWorkedExamples) {
    // Kind 0 is Data and protection 2 is public. The unset static flag drops out together with its
    // tab, so "0" follows "Const" directly, and the line ends with a space.
    EXPECT_EQ(MakeMember("m_nCount", "int", 0, 2, TRUE, FALSE, "0").GetListLine(),
              "public    \t m_nCount\tData\tint\tConst\t0 ");
    EXPECT_EQ(MakeMember("m_pszText", "char", 1, 0, FALSE, TRUE, "NULL").GetListLine(),
              "protected\t m_pszText\tPointer\tchar\tStatic\tNULL ");
}

TEST(DataMemberTest, ListLineOfEveryKindAndProtection) {
    const char* const kinds[] = {"Data\t", "Pointer\t", "Const Pointer\t", "Reference\t",
                                 "Const Reference\t"};
    // Indexed by the protection code: 0 protected, 1 private, 2 public. The differing runs of
    // spaces are part of the expected text.
    const char* const protections[] = {"protected\t ", "private    \t ", "public    \t "};
    for (int kind = 0; kind < 5; ++kind) {
        for (int protection = 0; protection < 3; ++protection) {
            const CString expected =
                CString(protections[protection]) + "x\t" + kinds[kind] + "T\tConst\tStatic\ti ";
            EXPECT_EQ(MakeMember("x", "T", kind, protection, TRUE, TRUE, "i").GetListLine(),
                      expected)
                << kind << " " << protection;
        }
    }
}

// The columns an owner-drawn list draws: the line's texts without its layout, an unset flag's
// column empty, the texts the user typed as typed.
TEST(DataMemberTest, ListColumnsAreTheLinesTextsInTheirOwnPlaces) {
    using Columns = DataMember::ListColumns;
    // Here an unset flag keeps its place as an empty text: the first row has seven columns with
    // the sixth empty. The last row shows that blanks and tabs in the initial value survive.
    const struct {
        DataMember member;
        Columns columns;
    } cases[] = {
        {MakeMember("m_nCount", "int", 0, 2, TRUE, FALSE, "0"),
         {"public", "m_nCount", "Data", "int", "Const", "", "0"}},
        {MakeMember("m_pszText", "char", 1, 0, FALSE, TRUE, "NULL"),
         {"protected", "m_pszText", "Pointer", "char", "", "Static", "NULL"}},
        {MakeMember("m_crdb", "double", 4, 1, TRUE, TRUE, ""),
         {"private", "m_crdb", "Const Reference", "double", "Const", "Static", ""}},
        {MakeMember("m_x", "T", 3, 0, FALSE, FALSE, " a\t"),
         {"protected", "m_x", "Reference", "T", "", "", " a\t"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.member.GetListColumns(), c.columns) << c.member.GetListLine().str();
    }
}

TEST(DataMemberTest, CopyTakesAllSevenFields) {
    // Each of the seven values differs from its default, so a field the assignment missed would
    // change the list line, which shows them all.
    const DataMember source = MakeMember("m_crdbScale", "double", 4, 1, TRUE, TRUE, "1.0");
    DataMember copy;
    copy = source;
    EXPECT_EQ(copy.GetListLine(), source.GetListLine());
    EXPECT_EQ(copy.m_nKind, 4);
    EXPECT_EQ(copy.m_nProtection, 1);
}

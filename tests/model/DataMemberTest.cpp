#include "model/DataMember.h"

#include <gtest/gtest.h>

namespace {

DataMember Member(int nProtection, int nKind, const char* pszName, const char* pszType,
                  BOOL bConst, BOOL bStatic, const char* pszInit) {
    DataMember member;
    member.m_nProtection = nProtection;
    member.m_nKind = nKind;
    member.m_strName = pszName;
    member.m_strType = pszType;
    member.m_bConst = bConst;
    member.m_bStatic = bStatic;
    member.m_strInit = pszInit;
    return member;
}

}  // namespace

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
    EXPECT_EQ(Member(2, 0, "m_nCount", "int", TRUE, FALSE, "0").GetListLine(),
              "public    \t m_nCount\tData\tint\tConst\t0 ");
    EXPECT_EQ(Member(0, 1, "m_pszText", "char", FALSE, TRUE, "NULL").GetListLine(),
              "protected\t m_pszText\tPointer\tchar\tStatic\tNULL ");
}

TEST(DataMemberTest, ListLineOfEveryKindAndProtection) {
    const char* const kinds[] = {"Data\t", "Pointer\t", "Const Pointer\t", "Reference\t",
                                 "Const Reference\t"};
    const char* const protections[] = {"protected\t ", "private    \t ", "public    \t "};
    for (int kind = 0; kind < 5; ++kind) {
        for (int protection = 0; protection < 3; ++protection) {
            const CString expected =
                CString(protections[protection]) + "x\t" + kinds[kind] + "T\tConst\tStatic\ti ";
            EXPECT_EQ(Member(protection, kind, "x", "T", TRUE, TRUE, "i").GetListLine(), expected)
                << kind << " " << protection;
        }
    }
}

TEST(DataMemberTest, CopyTakesAllSevenFields) {
    const DataMember source = Member(1, 4, "m_crdbScale", "double", TRUE, TRUE, "1.0");
    DataMember copy;
    copy = source;
    EXPECT_EQ(copy.GetListLine(), source.GetListLine());
    EXPECT_EQ(copy.m_nKind, 4);
    EXPECT_EQ(copy.m_nProtection, 1);
}

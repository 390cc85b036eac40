/*
 * Checks the member list: removal by index, deep copying, the protection flags and the static
 * queries. Named builds a record with the few fields these tests need, and Names reduces a list to
 * its names, so that content and order are compared in one step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/CMembersList.h"

namespace {

DataMember Named(const char* pszName, int nProtection = kProtectionProtected,
                 BOOL bStatic = FALSE) {
    DataMember member;
    member.m_strName = pszName;
    member.m_nProtection = nProtection;
    member.m_bStatic = bStatic;
    return member;
}

std::vector<CString> Names(const CMembersList& list) {
    std::vector<CString> names;
    for (int i = 0; i < list.GetSize(); ++i) names.push_back(list[i].m_strName);
    return names;
}

}  // namespace

TEST(CMembersListTest, RemoveMemberClosesTheGapKeepingOrder) {
    CMembersList list;
    for (const char* name : {"a", "b", "c", "d"}) list.AddCopy(Named(name));
    // The indexes are those of the list as it stands: once "b" is gone, "d" sits at 2. The three
    // removals thus cover a middle, the last and the first record.
    list.RemoveMember(1);
    EXPECT_EQ(Names(list), (std::vector<CString>{"a", "c", "d"}));
    list.RemoveMember(2);
    EXPECT_EQ(Names(list), (std::vector<CString>{"a", "c"}));
    list.RemoveMember(0);
    EXPECT_EQ(Names(list), (std::vector<CString>{"c"}));
}

TEST(CMembersListTest, CopyOwnsNewRecords) {
    CMembersList source;
    source.AddCopy(Named("m_nCount"));
    CMembersList copy(source);
    // Changing a record and adding one are separate checks: the first would show through in the
    // source if records were shared, the second if the list itself were.
    copy[0].m_strName = "changed";
    copy.AddCopy(Named("extra"));
    EXPECT_EQ(Names(source), (std::vector<CString>{"m_nCount"}));

    CMembersList assigned;
    // The target already holds a record, so the assignment has to replace content and not just
    // fill an empty list.
    assigned.AddCopy(Named("old"));
    assigned = source;
    assigned[0].m_strName = "changed";
    EXPECT_EQ(Names(source), (std::vector<CString>{"m_nCount"}));
    EXPECT_NE(&assigned[0], &source[0]);
}

TEST(CMembersListTest, SelfAssignmentKeepsTheRecords) {
    CMembersList list;
    list.AddCopy(Named("a"));
    list.AddCopy(Named("b"));
    // The addresses are kept because equal names would not be enough: an assignment that deleted
    // and rebuilt the records would show up here.
    const DataMember* first = &list[0];
    const DataMember* second = &list[1];
    // Assigning through a reference keeps compilers from warning about a plain self-assignment.
    CMembersList& alias = list;
    list = alias;
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(&list[0], first);
    EXPECT_EQ(&list[1], second);
}

TEST(CMembersListTest, DeleteAllEmptiesTheList) {
    CMembersList list;
    list.AddCopy(Named("a"));
    list.DeleteAll();
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CMembersListTest, ProtectionFlags) {
    struct Case {
        std::vector<int> protections;
        BOOL bPublic, bProtected, bPrivate;
    };
    const Case cases[] = {
        {{}, FALSE, FALSE, FALSE},
        {{kProtectionPublic, kProtectionPrivate}, TRUE, FALSE, TRUE},
        {{kProtectionProtected}, FALSE, TRUE, FALSE},
        {{kProtectionPrivate, kProtectionPrivate}, FALSE, FALSE, TRUE},
        {{kProtectionProtected, kProtectionPrivate, kProtectionPublic, kProtectionProtected},
         TRUE,
         TRUE,
         TRUE},
        {{7}, FALSE, FALSE, FALSE},  // an unknown code sets nothing
    };
    for (const Case& c : cases) {
        CMembersList list;
        for (int protection : c.protections) list.AddCopy(Named("m", protection));
        // 5 is neither TRUE nor FALSE, so a flag that GetProtectionFlags leaves unwritten fails
        // the comparison. This matters most for the empty list and the unknown code, where all
        // three must be set to FALSE.
        BOOL bPublic = 5, bProtected = 5, bPrivate = 5;
        list.GetProtectionFlags(bPublic, bProtected, bPrivate);
        EXPECT_EQ(bPublic, c.bPublic);
        EXPECT_EQ(bProtected, c.bProtected);
        EXPECT_EQ(bPrivate, c.bPrivate);
    }
}

TEST(CMembersListTest, StaticQueries) {
    CMembersList list;
    // An empty list answers no to both questions, so neither query is the negation of the other.
    EXPECT_FALSE(list.HasStatic());
    EXPECT_FALSE(list.HasNonStatic());
    list.AddCopy(Named("s", kProtectionProtected, TRUE));
    EXPECT_TRUE(list.HasStatic());
    EXPECT_FALSE(list.HasNonStatic());
    list.AddCopy(Named("n"));
    EXPECT_TRUE(list.HasNonStatic());
}

/*
 * Checks the starting values of a ClassDescription, the independence of its copies, and the rule
 * that ties the MFC kind to the default constructor. The description joins a spec, options and a
 * member list, and the copy test touches the spec and the list because a shared record there would
 * let one description change another.
 */
#include <gtest/gtest.h>

#include "model/ClassDescription.h"

TEST(ClassDescriptionTest, DefaultsOfAFreshView) {
    const ClassDescription desc;
    const ClassSpec& spec = desc.m_spec;
    EXPECT_EQ(spec.m_strClassName, "");
    EXPECT_EQ(spec.m_strFileName, "");
    EXPECT_EQ(spec.m_strBaseClassName, "");
    // The flags are copied into an array so that one loop checks them; a flag added to the class
    // is not covered until it is listed here or below.
    const BOOL on[] = {
        spec.m_bImplFunctions,     spec.m_bProtectedData,        spec.m_bPublicFunctions,
        spec.m_bVirtualDestructor, spec.m_bVirtualImplFunctions, spec.m_bVirtualPublicFunctions,
        spec.m_bCopyConstructor,   spec.m_bDefaultConstructor,   spec.m_bAssignOperator};
    for (BOOL flag : on) EXPECT_EQ(flag, TRUE);
    EXPECT_EQ(spec.m_bPrivateData, FALSE);
    EXPECT_EQ(spec.m_bPublicData, FALSE);

    const ClassOptions& options = desc.m_options;
    const BOOL off[] = {options.m_bLocalFather,    options.m_bGlobalConstPtr,
                        options.m_bGlobalConstRef, options.m_bGlobalPtr,
                        options.m_bGlobalRef,      options.m_bLocalConstPtr,
                        options.m_bLocalConstRef,  options.m_bLocalPtr,
                        options.m_bLocalRef,       options.m_bHasBaseClass};
    for (BOOL flag : off) EXPECT_EQ(flag, FALSE);
    EXPECT_EQ(options.m_nMfcKind, kMfcNone);
    EXPECT_EQ(options.m_strSchema, "");
    EXPECT_EQ(options.m_bMessageMap, TRUE);
    EXPECT_EQ(options.m_bDebugNew, TRUE);

    EXPECT_EQ(desc.m_members.GetSize(), 0);
}

TEST(ClassDescriptionTest, CopyLeavesTheOriginalsRecordsUntouched) {
    ClassDescription original;
    original.m_spec.m_strClassName = "CShape";
    original.m_options.m_bHasBaseClass = TRUE;
    DataMember member;
    member.m_strName = "m_nCount";
    original.m_members.AddCopy(member);

    ClassDescription copy(original);
    EXPECT_EQ(copy.m_spec.m_strClassName, "CShape");
    EXPECT_EQ(copy.m_options.m_bHasBaseClass, TRUE);
    // The record is renamed before it is removed: a shared record would reveal itself by its name,
    // a shared list by its size.
    copy.m_members[0].m_strName = "m_nOther";
    copy.m_members.RemoveMember(0);
    copy.m_spec.m_strClassName = "CCircle";

    // Stops the test if the record is gone, since the next line reads index 0.
    ASSERT_EQ(original.m_members.GetSize(), 1);
    EXPECT_EQ(original.m_members[0].m_strName, "m_nCount");
    EXPECT_EQ(original.m_spec.m_strClassName, "CShape");

    // Assignment is checked apart from copy construction, because the two are separate operations
    // and either could share records.
    ClassDescription assigned;
    assigned = original;
    assigned.m_members[0].m_strName = "m_nThird";
    EXPECT_EQ(original.m_members[0].m_strName, "m_nCount");
}

// The options dialog's rule: any kind but None needs the default constructor; None leaves it.
TEST(ClassDescriptionTest, AnMfcKindTurnsTheDefaultConstructorOn) {
    const struct {
        int nKind;
        BOOL bConstructor;
    } kRows[] = {{kMfcNone, FALSE}, {kMfcDynamic, TRUE}, {kMfcDynCreate, TRUE}, {kMfcSerial, TRUE}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.nKind);
        ClassDescription desc;
        // A fresh description has this flag on, which would hide the rule's effect. Starting from
        // FALSE shows that a real kind turns it on and that kMfcNone leaves it off.
        desc.m_spec.m_bDefaultConstructor = FALSE;
        desc.m_options.m_nMfcKind = row.nKind;
        EXPECT_EQ(desc.HasMfcKind(), row.nKind != kMfcNone);
        desc.ApplyMfcKindRule();
        EXPECT_EQ(desc.m_spec.m_bDefaultConstructor, row.bConstructor);
    }
}

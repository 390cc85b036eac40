// Which special members "= default" stands for: those whose written body would do what the
// compiler's own does.
#include <gtest/gtest.h>

#include <functional>

#include "GenerationTestSupport.h"
#include "generation/DefaultedMembers.h"

namespace {

// One row of the table. change edits a worked example whose m_bDefaulted is already TRUE, so a row
// can take that choice back too. pszName only labels failed expectations.
struct DefaultedCase {
    const char* pszName;
    std::function<void(ClassDescription&)> change;  // of the worked example, defaulted
    DefaultedMembers expected;
};

// Name, type and protection are the same for each row; only the kind, the two flags and the
// initialiser vary, so a differing result comes from one of those.
void AddMember(ClassDescription& desc, int nKind, BOOL bConst, BOOL bStatic, const char* pszInit) {
    desc.m_members.AddCopy(
        MakeMember("m_x", "int", nKind, kProtectionProtected, bConst, bStatic, pszInit));
}

// With its base class the example has already lost the copy constructor and the assignment, which
// would hide what a member does to them. Rows about members therefore clear it first.
void NoBase(ClassDescription& desc) { desc.m_spec.m_strBaseClassName = ""; }

// The flags stand in the order default constructor, copy constructor, destructor, assignment.
constexpr DefaultedMembers kAll = {true, true, true, true};

const DefaultedCase kCases[] = {
    // A base class (CObject, as an MFC class has) cannot be copied by the compiler's own.
    {"WithBase", [](ClassDescription&) {}, {true, false, true, false}},
    {"WithoutBase", NoBase, kAll},
    {"MemberWithInitialiser",
     [](auto& d) {
         // A constructor has to set this member to 0, which the compiler's own would not do.
         // Copying and destroying need nothing extra.
         NoBase(d);
         AddMember(d, kKindData, FALSE, FALSE, "0");
     },
     {false, true, true, true}},
    {"StaticMemberWithInitialiser",
     [](auto& d) {
         // No constructor initialises a static member, so the same initialiser costs nothing here.
         NoBase(d);
         AddMember(d, kKindData, FALSE, TRUE, "0");
     },
     kAll},
    {"ConstMember",
     [](auto& d) {
         // The const flag on a non-static member costs the assignment alone: a copy can still
         // initialise the member.
         NoBase(d);
         AddMember(d, kKindPointer, TRUE, FALSE, "");
     },
     {true, true, true, false}},
    {"StaticConstMember",
     [](auto& d) {
         NoBase(d);
         AddMember(d, kKindData, TRUE, TRUE, "1");
     },
     kAll},
    {"ReferenceMember",
     [](auto& d) {
         // A reference can be bound by a copy but not bound anew by an assignment.
         NoBase(d);
         AddMember(d, kKindReference, FALSE, FALSE, "");
     },
     {true, true, true, false}},
    {"ConstPointerKindCanBeAssigned",
     [](auto& d) {
         NoBase(d);
         AddMember(d, kKindConstPointer, FALSE, FALSE, "");
     },
     kAll},
    {"MfcKind",
     [](auto& d) {
         // The base class stays, so the result is that of WithBase: neither the kind nor the
         // non-virtual destructor changes it.
         d.m_options.m_nMfcKind = kMfcDynCreate;
         d.m_spec.m_bVirtualDestructor = FALSE;
     },
     {true, false, true, false}},
    {"NotTicked",
     [](auto& d) {
         // A member that is not asked for is not defaulted either; the destructor, left as it was,
         // still is.
         NoBase(d);
         d.m_spec.m_bDefaultConstructor = d.m_spec.m_bCopyConstructor = FALSE;
         d.m_spec.m_bAssignOperator = FALSE;
     },
     {false, false, true, false}},
    {"NotChosen",
     [](auto& d) {
         NoBase(d);
         d.m_style.m_bDefaulted = FALSE;
     },
     {}},
};

// Each row starts from a fresh example, and m_bDefaulted is set before change runs; the other way
// round, NotChosen would lose its FALSE.
TEST(DefaultedMembersTest, OnlyWhereTheCompilersOwnWouldDo) {
    for (const DefaultedCase& c : kCases) {
        ClassDescription desc = WorkedExample();
        desc.m_style.m_bDefaulted = TRUE;
        c.change(desc);
        const DefaultedMembers actual = WhichAreDefaulted(desc);
        EXPECT_EQ(actual.bDefaultConstructor, c.expected.bDefaultConstructor) << c.pszName;
        EXPECT_EQ(actual.bCopyConstructor, c.expected.bCopyConstructor) << c.pszName;
        EXPECT_EQ(actual.bDestructor, c.expected.bDestructor) << c.pszName;
        EXPECT_EQ(actual.bAssignOperator, c.expected.bAssignOperator) << c.pszName;
    }
}

}  // namespace

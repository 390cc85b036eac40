/*
 * Checks the texts made from a class's member list: declarations per protection, static
 * definitions, the two constructor initialiser lists and the assignments. Small wrappers turn each
 * appending function into one that returns its text, so a test builds a description and compares
 * whole strings, tabs and line ends included. Other tests check that the room worked out
 * beforehand is large enough and that repeated composing looks up no more strings. Order of
 * members matters throughout, since it decides where commas and list ends fall.
 */
#include <gtest/gtest.h>

#include "GenerationTestSupport.h"
#include "framework/core/StringTable.h"
#include "generation/MemberTexts.h"
#include "model/ClassDescription.h"

namespace {

// Each list as the text it appends to an empty one.
CString MemberDeclarations(const ClassDescription& desc, int nProtection) {
    CString text;
    AppendMemberDeclarations(text, desc, nProtection);
    return text;
}

// The appending function is a template argument, so each instance is a plain function taking only
// the description, and the constants below can name one apiece.
template <void (*Append)(CString&, const ClassDescription&)>
CString Appended(const ClassDescription& desc) {
    CString text;
    Append(text, desc);
    return text;
}

const auto DefaultCtorInits = Appended<AppendDefaultCtorInits>;
const auto CopyCtorInits = Appended<AppendCopyCtorInits>;
const auto Assignments = Appended<AppendAssignments>;

// Stands before and after a block of static definitions. The line end belongs to it, so its size
// can be subtracted as a whole in the room test.
const char* const kRule77 =
    "/////////////////////////////////////////////////////////////////////////////\r\n";

// For a pointer or reference, bConst puts const after the star or ampersand, while the const kinds
// put it before T. With both, the word appears twice. For plain data, bConst puts it before T.
struct TypePartCase {
    int nKind;
    BOOL bConst;
    // Holds neither the leading tab, the static word nor the closing semicolon; the tests add
    // these, so one row serves static and non-static members.
    const char* pszDeclaration;
};

// The ten kind and const combinations, for type T and name m_x.
const TypePartCase kTypePartCases[] = {
    {kKindData, FALSE, "T\tm_x"},
    {kKindData, TRUE, "const T\tm_x"},
    {kKindPointer, FALSE, "T*\tm_x"},
    {kKindPointer, TRUE, "T* const \tm_x"},
    {kKindConstPointer, FALSE, "const T*\tm_x"},
    {kKindConstPointer, TRUE, "const T* const \tm_x"},
    {kKindReference, FALSE, "T&\tm_x"},
    {kKindReference, TRUE, "T& const \tm_x"},
    {kKindConstReference, FALSE, "const T&\tm_x"},
    {kKindConstReference, TRUE, "const T& const \tm_x"},
};

// The worked example's class with member as its only member.
ClassDescription WithMember(const DataMember& member) {
    ClassDescription desc = WorkedExample();
    desc.m_members.AddCopy(member);
    return desc;
}

// Each row runs twice. The second row, for instance, must give "\tconst T\tm_x;" and then
// "\tstatic const T\tm_x;", so static comes before any const. The initialiser "1" must not show in
// either declaration.
TEST(MemberTextsTest, DeclarationOfEveryKindAndConstFlag) {
    for (const TypePartCase& c : kTypePartCases) {
        const DataMember member =
            MakeMember("m_x", "T", c.nKind, kProtectionProtected, c.bConst, FALSE, "1");
        EXPECT_EQ(MemberDeclarations(WithMember(member), kProtectionProtected).str(),
                  std::string("\t") + c.pszDeclaration + ";\r\n")
            << "kind " << c.nKind << " const " << c.bConst;
        const DataMember staticMember =
            MakeMember("m_x", "T", c.nKind, kProtectionProtected, c.bConst, TRUE, "1");
        EXPECT_EQ(MemberDeclarations(WithMember(staticMember), kProtectionProtected).str(),
                  std::string("\tstatic ") + c.pszDeclaration + ";\r\n");
    }
}

// The room is given once, before the texts are composed: each kind of member alone must fit,
// with texts long enough that the room's part for each shows.
TEST(MemberTextsTest, RoomForMemberTextsHoldsEveryKindOfMember) {
    // The name is 42 characters and the initialiser 108, so leaving either out of the sum would
    // make the room clearly too small.
    const std::string strName = "m_" + std::string(40, 'x');
    const std::string strInit = "Create(" + std::string(100, '1') + ")";
    for (const TypePartCase& c : kTypePartCases) {
        for (const BOOL bStatic : {FALSE, TRUE}) {
            // The empty initialiser takes the member out of the default constructor's list, so the
            // room is also checked with that part absent.
            for (const char* pszInit : {"", strInit.c_str()}) {
                const ClassDescription desc =
                    WithMember(MakeMember(strName.c_str(), "CArray<int, int>", c.nKind,
                                          kProtectionPublic, c.bConst, bStatic, pszInit));
                const MemberTextsRoom room = RoomForMemberTexts(desc);
                const size_t nHeader = MemberDeclarations(desc, kProtectionPublic).view().size();
                // Only the members' own share is compared, so the two rules around static
                // definitions are taken off. A non-static member gives no definitions and no
                // rules; subtracting them there would wrap the unsigned size.
                const size_t nRules = bStatic ? 2 * std::string_view(kRule77).size() : 0;
                const size_t nImplementation = StaticDefinitions(desc).view().size() - nRules +
                                               DefaultCtorInits(desc).view().size() +
                                               CopyCtorInits(desc).view().size() +
                                               Assignments(desc).view().size();
                // Too much room passes; only a text longer than its room fails.
                EXPECT_GE(room.nHeader, nHeader) << c.pszDeclaration << " static " << bStatic;
                EXPECT_GE(room.nImplementation, nImplementation)
                    << c.pszDeclaration << " static " << bStatic << " init " << pszInit;
            }
        }
    }
}

// The declaration carries static but no class name, the definition the class name but no static.
// Without an initialiser the definition ends right after the name, with no equals sign.
TEST(MemberTextsTest, StaticDefinitionHasTheClassScopeAndTheInitialiserWhenThereIsOne) {
    const ClassDescription title = WithMember(
        MakeMember("m_cpszTitle", "char", kKindConstPointer, kProtectionPublic, FALSE, TRUE, ""));
    EXPECT_EQ(MemberDeclarations(title, kProtectionPublic).str(),
              "\tstatic const char*\tm_cpszTitle;\r\n");
    EXPECT_EQ(StaticDefinitions(title).str(),
              std::string(kRule77) + "const char*\tCShape::m_cpszTitle;\r\n" + kRule77);

    const ClassDescription total = WithMember(
        MakeMember("m_lTotal", "long", kKindData, kProtectionPrivate, FALSE, TRUE, "100"));
    EXPECT_EQ(StaticDefinitions(total).str(),
              std::string(kRule77) + "long\tCShape::m_lTotal = 100;\r\n" + kRule77);
}

TEST(MemberTextsTest, WorkedExample) {
    const ClassDescription desc = MembersExample();
    EXPECT_EQ(MemberDeclarations(desc, kProtectionPublic).str(), "\tchar* const \tm_pszName;\r\n");
    EXPECT_EQ(MemberDeclarations(desc, kProtectionProtected).str(),
              "\tint\tm_nCount;\r\n\tdouble\tm_dbScale;\r\n");
    EXPECT_EQ(MemberDeclarations(desc, kProtectionPrivate).str(), "\tstatic long\tm_lTotal;\r\n");
    EXPECT_EQ(StaticDefinitions(desc).str(),
              std::string(kRule77) + "long\tCShape::m_lTotal = 100;\r\n" + kRule77);
    // m_lTotal is static and m_dbScale has no initialiser, so m_pszName is the last entry and
    // takes no comma, although members follow it in the list.
    EXPECT_EQ(DefaultCtorInits(desc).str(), "\t\t:\tm_nCount (0),\r\n\t\t\tm_pszName (NULL)\r\n");
    EXPECT_EQ(CopyCtorInits(desc).str(),
              "\t\t:\tm_nCount (T.m_nCount),\r\n"
              "\t\t\tm_pszName (T.m_pszName),\r\n"
              "\t\t\tm_dbScale (T.m_dbScale)\r\n");
    // m_pszName is const and cannot be assigned, so it is missing here though the copy
    // constructor's list has it.
    EXPECT_EQ(Assignments(desc).str(),
              "\tm_nCount = T.m_nCount;\r\n\tm_dbScale = T.m_dbScale;\r\n");
}

// Empty means entirely empty: no rules without definitions between them, and no colon without an
// entry after it.
TEST(MemberTextsTest, EmptyListGivesEmptyTexts) {
    const ClassDescription desc = WorkedExample();
    for (int nProtection : {0, 1, 2}) EXPECT_EQ(MemberDeclarations(desc, nProtection).str(), "");
    EXPECT_EQ(StaticDefinitions(desc).str(), "");
    EXPECT_EQ(DefaultCtorInits(desc).str(), "");
    EXPECT_EQ(CopyCtorInits(desc).str(), "");
    EXPECT_EQ(Assignments(desc).str(), "");
}

// Two static members share one pair of rules, whatever their protection. The const one without an
// initialiser is still defined, and keeps its const.
TEST(MemberTextsTest, StaticMembersOnlyGiveDefinitionsAndNothingElse) {
    ClassDescription desc = WorkedExample();
    desc.m_members.AddCopy(MakeMember("m_a", "int", kKindData, 0, FALSE, TRUE, "1"));
    desc.m_members.AddCopy(MakeMember("m_b", "int", kKindData, 2, TRUE, TRUE, ""));
    EXPECT_EQ(
        StaticDefinitions(desc).str(),
        std::string(kRule77) + "int\tCShape::m_a = 1;\r\nconst int\tCShape::m_b;\r\n" + kRule77);
    EXPECT_EQ(DefaultCtorInits(desc).str(), "");
    EXPECT_EQ(CopyCtorInits(desc).str(), "");
    EXPECT_EQ(Assignments(desc).str(), "");
}

TEST(MemberTextsTest, WhichMembersEachListTakes) {
    ClassDescription desc = WorkedExample();
    // No initialiser, a reference, a const member last: default list ends with its last entry.
    desc.m_members.AddCopy(MakeMember("m_a", "int", kKindData, 0, FALSE, FALSE, "1"));
    desc.m_members.AddCopy(MakeMember("m_r", "int", kKindReference, 0, FALSE, FALSE, ""));
    desc.m_members.AddCopy(MakeMember("m_c", "int", kKindData, 0, TRUE, FALSE, ""));
    EXPECT_EQ(DefaultCtorInits(desc).str(), "\t\t:\tm_a (1)\r\n");
    EXPECT_EQ(CopyCtorInits(desc).str(),
              "\t\t:\tm_a (T.m_a),\r\n\t\t\tm_r (T.m_r),\r\n\t\t\tm_c (T.m_c)\r\n");
    // The reference is assigned like plain data; only the const member is left out.
    EXPECT_EQ(Assignments(desc).str(), "\tm_a = T.m_a;\r\n\tm_r = T.m_r;\r\n");
}

// The colon comes with the first entry, so a member that is passed over must not leave one behind.
TEST(MemberTextsTest, NoMemberWithAnInitialiserLeavesTheDefaultListEmpty) {
    ClassDescription desc = WorkedExample();
    desc.m_members.AddCopy(MakeMember("m_a", "int", kKindData, 0, TRUE, FALSE, ""));
    EXPECT_EQ(DefaultCtorInits(desc).str(), "");
    EXPECT_EQ(CopyCtorInits(desc).str(), "\t\t:\tm_a (T.m_a)\r\n");
    EXPECT_EQ(Assignments(desc).str(), "");  // every non-static member is const
}

TEST(MemberTextsTest, TextsAreTakenAsTyped) {
    ClassDescription desc = WorkedExample();
    desc.m_members.AddCopy(
        MakeMember(" m x ", "<ClassName>", kKindData, 0, FALSE, FALSE, "<MemberName>"));
    // The blanks around the name are kept, and "<ClassName>" used as a type is not replaced by
    // CShape.
    EXPECT_EQ(MemberDeclarations(desc, 0).str(), "\t<ClassName>\t m x ;\r\n");
    // The name goes in first, so an initialiser holding "<MemberName>" keeps it.
    EXPECT_EQ(DefaultCtorInits(desc).str(), "\t\t:\t m x  (<MemberName>)\r\n");
}

// The pieces are filled in name first, so that a name holding the initialiser's placeholder
// gets the initialiser there too, and placeholders in the texts put in are not filled again.
TEST(MemberTextsTest, PlaceholdersInANameAreFilledAsThePiecesHaveThem) {
    ClassDescription desc = WorkedExample();
    desc.m_members.AddCopy(
        MakeMember("m_<MemberInit>", "int", kKindData, 0, FALSE, FALSE, "<MemberName>1"));
    desc.m_members.AddCopy(MakeMember("m_<MemberName>", "int", kKindData, 0, FALSE, FALSE, "2"));
    // For the first member, putting in the name gives "m_<MemberInit> (<MemberInit>)", and filling
    // the initialiser then gives "m_<MemberName>1 (<MemberName>1)". The "<MemberName>" that
    // arrives this way stays, as the name's turn is over.
    EXPECT_EQ(DefaultCtorInits(desc).str(),
              "\t\t:\tm_<MemberName>1 (<MemberName>1),\r\n\t\t\tm_<MemberName> (2)\r\n");
    // This list and the assignments use no initialiser, so "<MemberInit>" in a name comes through
    // unchanged.
    EXPECT_EQ(CopyCtorInits(desc).str(),
              "\t\t:\tm_<MemberInit> (T.m_<MemberInit>),\r\n\t\t\tm_<MemberName> "
              "(T.m_<MemberName>)\r\n");
    EXPECT_EQ(Assignments(desc).str(),
              "\tm_<MemberInit> = T.m_<MemberInit>;\r\n\tm_<MemberName> = T.m_<MemberName>;\r\n");
}

TEST(MemberTextsTest, ConstAndStaticWordsAreReadOnceForAWholeList) {
    ClassDescription desc = WorkedExample();
    for (int i = 0; i < 50; ++i) {
        desc.m_members.AddCopy(MakeMember("m_x", "int", kKindConstPointer, 0, TRUE, TRUE, "0"));
    }
    MemberDeclarations(desc, 0);  // loads both words if nothing did before
    // Comparing with a count taken here, not with a fixed number, keeps lookups made by earlier
    // tests out of the result. With 50 const static members, a lookup per member would show.
    const long before = StringTable::TEST_LookupCount();
    MemberDeclarations(desc, 0);
    StaticDefinitions(desc);
    EXPECT_EQ(StringTable::TEST_LookupCount(), before);
}

}  // namespace

/*
 * Checks the composed class declaration against one golden header. A table row pairs a change to
 * the worked example's description with the line edits that change should cause. The parameterised
 * test applies the change to a fresh description, composes the header, applies the edits to the
 * golden lines and compares the two lists whole. One table varies the class options and members,
 * the other the code style, and both feed the same test. A separate test covers the include guard
 * when class name and file name differ.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GenerationTestSupport.h"
#include "TextLines.h"
#include "support/TestData.h"

namespace {

// The class declaration of the worked example: the golden header after its banner (2 lines),
// the default template (6 lines) and the empty line the run adds.
Lines WorkedDeclaration() { return LinesFrom(SplitCrLfLines(TestData("worked/Shape.h")), 10); }

// The expected text is stated as a difference from the example, so a row with no edits asserts
// that its change leaves the declaration alone.
struct HeaderCase {
    const char* pszName;
    // Runs on a description made for this row alone: nothing carries over from another row, so a
    // row sets everything it needs that the example lacks.
    std::function<void(ClassDescription&)> change;
    std::vector<LineEdit> edits;  // on the lines of the worked example
};

// The member is neither const nor static and has an empty initial value; only the protection
// varies, which decides the section it is declared in.
void AddMember(ClassDescription& desc, const char* pszName, int nProtection) {
    desc.m_members.AddCopy(MakeMember(pszName, "int", kKindData, nProtection, FALSE, FALSE, ""));
}

// GoogleTest finds this through the argument's namespace and prints the row's name when a test
// fails; without it the message would show the struct's raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.pszName; }

const HeaderCase kCases[] = {
    {"Unchanged", [](ClassDescription&) {}, {}},
    {"EmptyBase",
     [](auto& d) { d.m_spec.m_strBaseClassName = ""; },
     {Replace(6, {"class CShape"})}},
    {"NoDefaultConstructor", [](auto& d) { d.m_spec.m_bDefaultConstructor = FALSE; }, {Remove(10)}},
    {"NoConstructors",
     [](auto& d) { d.m_spec.m_bDefaultConstructor = d.m_spec.m_bCopyConstructor = FALSE; },
     {Remove(9, 11)}},
    {"NoCopyConstructor", [](auto& d) { d.m_spec.m_bCopyConstructor = FALSE; }, {Remove(11)}},
    {"NoVirtualDestructor",
     [](auto& d) { d.m_spec.m_bVirtualDestructor = FALSE; },
     {Replace(13, {"\t~CShape ();"})}},
    {"NoAssignment", [](auto& d) { d.m_spec.m_bAssignOperator = FALSE; }, {Remove(15)}},
    {"NoPublicFunctions", [](auto& d) { d.m_spec.m_bPublicFunctions = FALSE; }, {Remove(16)}},
    {"NoVirtualPublicFunctions",
     [](auto& d) { d.m_spec.m_bVirtualPublicFunctions = FALSE; },
     {Remove(17)}},
    {"NoImplFunctions", [](auto& d) { d.m_spec.m_bImplFunctions = FALSE; }, {Remove(19)}},
    {"NoImplementationGroups",
     [](auto& d) { d.m_spec.m_bImplFunctions = d.m_spec.m_bVirtualImplFunctions = FALSE; },
     {Remove(18, 20)}},
    {"NoVirtualImplFunctions",
     [](auto& d) { d.m_spec.m_bVirtualImplFunctions = FALSE; },
     {Remove(20)}},
    {"PublicMembers",
     [](auto& d) {
         // Two members of one protection share a heading and keep the order in which they were
         // added.
         AddMember(d, "m_nA", kProtectionPublic);
         AddMember(d, "m_nB", kProtectionPublic);
     },
     {After(17, {"public:", "// Public Members:", "\tint\tm_nA;", "\tint\tm_nB;"})}},
    {"Dynamic",
     [](auto& d) {
         d.m_options.m_nMfcKind = kMfcDynamic;
         d.m_options.m_bMessageMap = FALSE;
     },
     {After(20, {"\tDECLARE_DYNAMIC(CShape)"})}},
    {"DynamicWithoutImplementationGroups",
     [](auto& d) {
         d.m_options.m_nMfcKind = kMfcDynamic;
         d.m_options.m_bMessageMap = FALSE;
         d.m_spec.m_bImplFunctions = d.m_spec.m_bVirtualImplFunctions = FALSE;
     },
     {Remove(18, 19), Replace(20, {"protected:", "\tDECLARE_DYNAMIC(CShape)"})}},
    {"DynCreate",
     [](auto& d) {
         d.m_options.m_nMfcKind = kMfcDynCreate;
         d.m_options.m_bMessageMap = FALSE;
     },
     {After(20, {"\tDECLARE_DYNCREATE(CShape)"})}},
    {"SerialWithSchema1",
     [](auto& d) {
         d.m_options.m_nMfcKind = kMfcSerial;
         // The schema becomes the enum's value. SerialWithEmptySchema leaves it unset and expects
         // two spaces where the 1 stands here.
         d.m_options.m_strSchema = "1";
         d.m_options.m_bMessageMap = FALSE;
     },
     {After(20, {"\tDECLARE_SERIAL(CShape)", "\tenum { SERIAL_SCEME = 1 };",
                 "\tvirtual void Serialize( CArchive& ar );"})}},
    {"SerialWithEmptySchema",
     [](auto& d) {
         d.m_options.m_nMfcKind = kMfcSerial;
         d.m_options.m_bMessageMap = FALSE;
     },
     {After(20, {"\tDECLARE_SERIAL(CShape)", "\tenum { SERIAL_SCEME =  };",
                 "\tvirtual void Serialize( CArchive& ar );"})}},
    {"SchemaIsInsertedAsTyped",
     [](auto& d) {
         d.m_options.m_nMfcKind = kMfcSerial;
         // Looks like a placeholder, but must reach the enum unchanged and not turn into CShape.
         d.m_options.m_strSchema = "<ClassName>";
         d.m_options.m_bMessageMap = FALSE;
     },
     {After(20, {"\tDECLARE_SERIAL(CShape)", "\tenum { SERIAL_SCEME = <ClassName> };",
                 "\tvirtual void Serialize( CArchive& ar );"})}},
    {"MessageMap",
     [](auto& d) { d.m_options.m_nMfcKind = kMfcDynamic; },
     {After(20, {"\tDECLARE_DYNAMIC(CShape)"}),
      Before(21, {"protected:", "\t// Generated message map functions", "\t//{{AFX_MSG(CShape)",
                  "\t//}}AFX_MSG", "\tDECLARE_MESSAGE_MAP()"})}},
    {"DataSectionsInOrder",
     [](auto& d) {
         AddMember(d, "m_nPrivate", kProtectionPrivate);
         AddMember(d, "m_nProtected", kProtectionProtected);
         AddMember(d, "m_nPublic", kProtectionPublic);
         d.m_options.m_nMfcKind = kMfcDynamic;
         d.m_options.m_bMessageMap = FALSE;
         // The typedefs open a "private:" of their own, even right after the private members.
         d.m_options.m_bLocalPtr = TRUE;
     },
     {After(17, {"public:", "// Public Members:", "\tint\tm_nPublic;"}),
      After(20, {"\tDECLARE_DYNAMIC(CShape)", "protected:", "// Members:", "\tint\tm_nProtected;",
                 "private:", "// Members:", "\tint\tm_nPrivate;",
                 "private:", "\ttypedef CShape*       \tPTHIS;"})}},
    {"LocalTypedefs",
     [](auto& d) {
         // Both flags are needed for PARENT: FatherWithoutBaseClassFlag sets the first alone and
         // expects no change.
         d.m_options.m_bLocalFather = d.m_options.m_bHasBaseClass = TRUE;
         d.m_options.m_bLocalConstPtr = TRUE;
     },
     {After(20, {"private:", "\ttypedef CObject PARENT;", "\ttypedef const CShape* \tPCTHIS;"})}},
    {"AllLocalTypedefs",
     [](auto& d) {
         ClassOptions& o = d.m_options;
         o.m_bLocalFather = o.m_bHasBaseClass = TRUE;
         o.m_bLocalConstPtr = o.m_bLocalConstRef = o.m_bLocalPtr = o.m_bLocalRef = TRUE;
     },
     {After(20, {"private:", "\ttypedef CObject PARENT;", "\ttypedef const CShape* \tPCTHIS;",
                 "\ttypedef const CShape& \tRCTHIS;", "\ttypedef CShape*       \tPTHIS;",
                 "\ttypedef CShape&       \tRTHIS;"})}},
    {"ParentWithEmptyBase",
     [](auto& d) {
         // The typedef depends on the two flags and not on the name, so clearing the name leaves
         // two spaces before PARENT.
         d.m_spec.m_strBaseClassName = "";
         d.m_options.m_bLocalFather = d.m_options.m_bHasBaseClass = TRUE;
     },
     {Replace(6, {"class CShape"}), After(20, {"private:", "\ttypedef  PARENT;"})}},
    {"FatherWithoutBaseClassFlag", [](auto& d) { d.m_options.m_bLocalFather = TRUE; }, {}},
    {"GlobalTypedefs",
     [](auto& d) { d.m_options.m_bGlobalConstPtr = d.m_options.m_bGlobalRef = TRUE; },
     {After(23, {"typedef const CShape* \tPCCShape;", "typedef CShape&       \tRCShape;"})}},
    {"AllGlobalTypedefs",
     [](auto& d) {
         ClassOptions& o = d.m_options;
         // The const forms come first. PCCShape is PC before CShape, the pointer to const, while
         // PCShape is P before CShape, the plain pointer.
         o.m_bGlobalConstPtr = o.m_bGlobalConstRef = o.m_bGlobalPtr = o.m_bGlobalRef = TRUE;
     },
     {After(23, {"typedef const CShape* \tPCCShape;", "typedef const CShape& \tRCCShape;",
                 "typedef CShape*       \tPCShape;", "typedef CShape&       \tRCShape;"})}},
    {"SmallestBody",
     [](auto& d) {
         ClassSpec& s = d.m_spec;
         s.m_bDefaultConstructor = s.m_bCopyConstructor = s.m_bVirtualDestructor = FALSE;
         s.m_bAssignOperator = s.m_bPublicFunctions = s.m_bVirtualPublicFunctions = FALSE;
         s.m_bImplFunctions = s.m_bVirtualImplFunctions = FALSE;
     },
     {Remove(9, 11), Replace(13, {"\t~CShape ();"}), Remove(15, 20)}},
    {"MemberDeclarationsGetNoReplacement",
     [](auto& d) {
         d.m_members.AddCopy(MakeMember("m_p<ClassName>", "<ParentClassName>", kKindPointer,
                                        kProtectionPublic, FALSE, FALSE, ""));
     },
     {After(17, {"public:", "// Public Members:", "\t<ParentClassName>*\tm_p<ClassName>;"})}},
};

// The code style's rows: every style field at its default is the worked example (Unchanged).
const HeaderCase kStyleCases[] = {
    {"PragmaOnce",
     [](auto& d) { d.m_style.m_bPragmaOnce = TRUE; },
     {Replace(1, {"#pragma once"}), Remove(2), Remove(25)}},
    {"Namespace",
     [](auto& d) { d.m_style.m_strNamespace = "geo::shapes"; },
     {Replace(1, {"#ifndef __geo_shapes_CShape_H"}), Replace(2, {"#define __geo_shapes_CShape_H"}),
      After(4, {"namespace geo::shapes {"}), Before(24, {"} // namespace geo::shapes"}),
      Replace(25, {"#endif // __geo_shapes_CShape_H"})}},
    {"NamespaceHoldsTheGlobalTypedefs",
     [](auto& d) {
         d.m_style.m_strNamespace = "geo";
         d.m_style.m_bPragmaOnce = TRUE;
         d.m_options.m_bGlobalPtr = TRUE;
     },
     {Replace(1, {"#pragma once"}), Remove(2), After(4, {"namespace geo {"}),
      After(23, {"typedef CShape*       \tPCShape;", "} // namespace geo"}), Remove(25)}},
    {"HeaderExtension",
     [](auto& d) { d.m_style.m_strHeaderExtension = ".Hpp"; },
     {Replace(1, {"#ifndef __CShape_HPP"}), Replace(2, {"#define __CShape_HPP"}),
      Replace(25, {"#endif // __CShape_HPP"})}},
    {"SourceExtensionChangesNothingHere",
     [](auto& d) { d.m_style.m_strSourceExtension = ".cxx"; },
     {}},
    // With a base class the copy operations keep their bodies (DefaultedMembersTest).
    {"Defaulted",
     [](auto& d) { d.m_style.m_bDefaulted = TRUE; },
     {Replace(10, {"\tCShape () = default;"}), Replace(13, {"\tvirtual ~CShape () = default;"})}},
    {"DefaultedWithoutBase",
     [](auto& d) {
         d.m_style.m_bDefaulted = TRUE;
         d.m_spec.m_strBaseClassName = "";
         d.m_spec.m_bVirtualDestructor = FALSE;
     },
     {Replace(6, {"class CShape"}), Replace(10, {"\tCShape () = default;"}),
      Replace(11, {"\tCShape (const CShape& T) = default;"}),
      Replace(13, {"\t~CShape () = default;"}),
      Replace(15, {"\tCShape& operator= (const CShape& T) = default;"})}},
};

class ComposeHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(ComposeHeaderTest, ChangesTheWorkedExampleAsDocumented) {
    ClassDescription desc = WorkedExample();
    GetParam().change(desc);
    // Whole lists are compared, so a line the row does not mention fails the test as surely as a
    // wrong one.
    EXPECT_EQ(SplitCrLfLines(ComposedHeader(desc)),
              ApplyEdits(WorkedDeclaration(), GetParam().edits));
}

// The row's name becomes the end of the test's name, so it must be unique within its table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ComposeHeaderTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.pszName); });
INSTANTIATE_TEST_SUITE_P(StyleRows, ComposeHeaderTest, testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The guard takes the class name with its case kept, and nothing from the file name: shape_2 in a
// file called Other gives __shape_2_H.
TEST(ComposeHeaderGuardTest, FollowsTheClassNameAsTyped) {
    ClassDescription desc = WorkedExample();
    desc.m_spec.m_strClassName = "shape_2";
    desc.m_spec.m_strFileName = "Other";
    const Lines lines = SplitCrLfLines(ComposedHeader(desc));
    EXPECT_EQ(lines[0], "#ifndef __shape_2_H");
    EXPECT_EQ(lines[1], "#define __shape_2_H");
    // Counted from the back because the #endif is followed by two more entries in the split list.
    EXPECT_EQ(lines.at(lines.size() - 3), "#endif // __shape_2_H");
}

}  // namespace

/*
 * Checks the composed function bodies, macros and static definitions against one golden
 * implementation file. As each row runs, its change goes to a fresh worked example and its edits
 * to the golden lines, and the two results must match line for line. The rows cover the run-time
 * class macros, the member initialisers, the optional functions and the code style, including what
 * stays outside a namespace and which bodies vanish when members are defaulted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GenerationTestSupport.h"
#include "TextLines.h"
#include "support/TestData.h"

namespace {

// The function bodies of the worked example: the golden implementation file after its banner
// (2 lines) and the default template (20 lines).
Lines WorkedBodies() { return LinesFrom(SplitCrLfLines(TestData("worked/Shape.cpp")), 23); }

// A row with an empty edit list is a claim too: the change must not touch the bodies.
struct ImplementationCase {
    const char* pszName;
    std::function<void(ClassDescription&)> change;
    std::vector<LineEdit> edits;  // on the lines of the worked example
};

const Lines kSerialize = {"//*****************************************************************",
                          "// Serialization of class CShape",
                          "void CShape::Serialize( CArchive& ar )",
                          "{",
                          "\tif (ar.IsStoring())",
                          "\t\t{",
                          "\t\t}",
                          "\telse",
                          "\t\t{",
                          "\t\t}",
                          "}"};

// Sets both together because the example's own message map flag would otherwise add a map to each
// row with a kind. The schema is left alone: the macro names SERIAL_SCEME and not its value.
void SetKind(ClassDescription& desc, int nKind, BOOL bMessageMap) {
    desc.m_options.m_nMfcKind = nKind;
    desc.m_options.m_bMessageMap = bMessageMap;
}

// Has to stay in the namespace of ImplementationCase, where GoogleTest's lookup finds it.
void PrintTo(const ImplementationCase& c, std::ostream* os) { *os << c.pszName; }

const ImplementationCase kCases[] = {
    {"Unchanged", [](ClassDescription&) {}, {}},
    {"Dynamic",
     [](auto& d) { SetKind(d, kMfcDynamic, FALSE); },
     {Before(1, {"IMPLEMENT_DYNAMIC(CShape,CObject)", ""})}},
    {"DynCreate",
     [](auto& d) { SetKind(d, kMfcDynCreate, FALSE); },
     {Before(1, {"IMPLEMENT_DYNCREATE(CShape,CObject)", ""})}},
    {"Serial",
     [](auto& d) { SetKind(d, kMfcSerial, FALSE); },
     {Before(1, {"IMPLEMENT_SERIAL(CShape,CObject,SERIAL_SCEME)", ""}), After(23, kSerialize)}},
    {"MessageMap",
     [](auto& d) { SetKind(d, kMfcDynamic, TRUE); },
     {Before(1, {"IMPLEMENT_DYNAMIC(CShape,CObject)", ""}),
      After(24, {"BEGIN_MESSAGE_MAP(CShape, CObject)", "\t//{{AFX_MSG_MAP(CShape)",
                 "\t//}}AFX_MSG_MAP", "END_MESSAGE_MAP()"})}},
    {"EmptyBaseKeepsThePunctuation",
     [](auto& d) {
         // Only the name drops out of the macros; the comma before it stays, as in
         // "IMPLEMENT_DYNAMIC(CShape,)".
         d.m_spec.m_strBaseClassName = "";
         SetKind(d, kMfcDynamic, TRUE);
     },
     {Before(1, {"IMPLEMENT_DYNAMIC(CShape,)", ""}),
      After(24, {"BEGIN_MESSAGE_MAP(CShape, )", "\t//{{AFX_MSG_MAP(CShape)", "\t//}}AFX_MSG_MAP",
                 "END_MESSAGE_MAP()"})}},
    {"NoDebugNew", [](auto& d) { d.m_options.m_bDebugNew = FALSE; }, {Remove(1, 2)}},
    {"StaticMembersOnly",
     [](auto& d) {
         // A static member gets a definition between two rules of 77 slashes and appears in no
         // constructor or assignment, hence the single edit.
         d.m_members.AddCopy(MakeMember("m_lTotal", "long", kKindData, 1, FALSE, TRUE, "100"));
     },
     {After(2, {std::string(77, '/'), "long\tCShape::m_lTotal = 100;", std::string(77, '/')})}},
    {"NonStaticMembers",
     [](auto& d) {
         d.m_members.AddCopy(MakeMember("m_nCount", "int", kKindData, 0, FALSE, FALSE, "0"));
         // The empty initial value keeps m_rOther out of the default constructor's list, which
         // holds m_nCount alone. Copying and assigning do not depend on that value, so both
         // members appear there.
         d.m_members.AddCopy(MakeMember("m_rOther", "int", kKindReference, 0, FALSE, FALSE, ""));
     },
     {After(5, {"\t\t:\tm_nCount (0)"}),
      After(10, {"\t\t:\tm_nCount (T.m_nCount),", "\t\t\tm_rOther (T.m_rOther)"}),
      After(21, {"\tm_nCount = T.m_nCount;", "\tm_rOther = T.m_rOther;"})}},
    {"NoDefaultConstructor",
     [](auto& d) { d.m_spec.m_bDefaultConstructor = FALSE; },
     {Remove(3, 7)}},
    {"NoCopyConstructor", [](auto& d) { d.m_spec.m_bCopyConstructor = FALSE; }, {Remove(8, 12)}},
    {"NoAssignment", [](auto& d) { d.m_spec.m_bAssignOperator = FALSE; }, {Remove(18, 23)}},
    {"SmallestBody",
     [](auto& d) {
         ClassSpec& s = d.m_spec;
         s.m_bDefaultConstructor = s.m_bCopyConstructor = s.m_bAssignOperator = FALSE;
         s.m_bVirtualDestructor = s.m_bPublicFunctions = s.m_bImplFunctions = FALSE;
         d.m_options.m_bDebugNew = FALSE;
     },
     {Remove(1, 12), Remove(18, 23)}},
    {"NamesGoIntoStaticDefinitionsButNotIntoMemberTexts",
     [](auto& d) {
         // In a static definition the placeholders are replaced in both name and value, giving
         // s_CShape = CObject::k. The same texts in the non-static member below stay as typed.
         d.m_members.AddCopy(
             MakeMember("s_<ClassName>", "int", kKindData, 0, FALSE, TRUE, "<ParentClassName>::k"));
         d.m_members.AddCopy(MakeMember("m_<ClassName>", "int", kKindData, 0, FALSE, FALSE,
                                        "<ParentClassName>::k"));
     },
     {After(2, {std::string(77, '/'), "int\tCShape::s_CShape = CObject::k;", std::string(77, '/')}),
      After(5, {"\t\t:\tm_<ClassName> (<ParentClassName>::k)"}),
      After(10, {"\t\t:\tm_<ClassName> (T.m_<ClassName>)"}),
      After(21, {"\tm_<ClassName> = T.m_<ClassName>;"})}},
    {"MemberListPlaceholdersInMemberTextsStayAsTyped",
     [](auto& d) {
         // Names a member after the list placeholders themselves: text that came in from a member
         // must not be searched again, or the list would be expanded inside itself.
         d.m_members.AddCopy(
             MakeMember("m_<Members=>", "int", kKindData, 0, FALSE, FALSE, "<MembersC=>"));
     },
     {After(5, {"\t\t:\tm_<Members=> (<MembersC=>)"}),
      After(10, {"\t\t:\tm_<Members=> (T.m_<Members=>)"}),
      After(21, {"\tm_<Members=> = T.m_<Members=>;"})}},
};

// The code style's rows: every style field at its default is the worked example (Unchanged).
const ImplementationCase kStyleCases[] = {
    {"Namespace",
     [](auto& d) { d.m_style.m_strNamespace = "geo::shapes"; },
     {After(2, {"namespace geo::shapes {"}), After(24, {"} // namespace geo::shapes"})}},
    // The debug new definition is the preprocessor's: before the namespace, and the macro that
    // defines the class's run-time information after it.
    {"NamespaceHoldsTheMacrosAndTheMessageMap",
     [](auto& d) {
         d.m_style.m_strNamespace = "geo";
         SetKind(d, kMfcSerial, TRUE);
     },
     {After(2, {"namespace geo {", "IMPLEMENT_SERIAL(CShape,CObject,SERIAL_SCEME)", ""}),
      After(23, kSerialize),
      After(24, {"BEGIN_MESSAGE_MAP(CShape, CObject)", "\t//{{AFX_MSG_MAP(CShape)",
                 "\t//}}AFX_MSG_MAP", "END_MESSAGE_MAP()", "} // namespace geo"})}},
    {"NamespaceWithoutDebugNew",
     [](auto& d) {
         d.m_style.m_strNamespace = "geo";
         SetKind(d, kMfcDynamic, FALSE);
         // With the debug new lines gone, nothing precedes the namespace, which opens on the first
         // line.
         d.m_options.m_bDebugNew = FALSE;
     },
     {Replace(1, {"namespace geo {", "IMPLEMENT_DYNAMIC(CShape,CObject)", ""}), Remove(2),
      After(24, {"} // namespace geo"})}},
    {"PragmaOnceAndExtensionsChangeNothingHere",
     [](auto& d) {
         d.m_style.m_bPragmaOnce = TRUE;
         d.m_style.m_strHeaderExtension = ".hpp";
         d.m_style.m_strSourceExtension = ".cxx";
     },
     {}},
    // With a base class the copy operations keep their bodies (DefaultedMembersTest).
    {"Defaulted", [](auto& d) { d.m_style.m_bDefaulted = TRUE; }, {Remove(3, 7), Remove(13, 17)}},
    {"DefaultedWithoutBase",
     [](auto& d) {
         d.m_style.m_bDefaulted = TRUE;
         d.m_spec.m_strBaseClassName = "";
     },
     {Remove(3, 23)}},
    {"DefaultedKeepsTheInitialisers",
     [](auto& d) {
         d.m_style.m_bDefaulted = TRUE;
         d.m_spec.m_strBaseClassName = "";
         d.m_members.AddCopy(MakeMember("m_nCount", "int", kKindData, 0, FALSE, FALSE, "0"));
     },
     {After(5, {"\t\t:\tm_nCount (0)"}), Remove(8, 23)}},
};

class ComposeImplementationTest : public testing::TestWithParam<ImplementationCase> {};

TEST_P(ComposeImplementationTest, ChangesTheWorkedExampleAsDocumented) {
    ClassDescription desc = WorkedExample();
    // Must come before composing, since the text is made from the description as it then stands.
    GetParam().change(desc);
    EXPECT_EQ(SplitCrLfLines(ComposedImplementation(desc)),
              ApplyEdits(WorkedBodies(), GetParam().edits));
}

INSTANTIATE_TEST_SUITE_P(Rows, ComposeImplementationTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.pszName); });
// The prefix keeps the two tables apart in the test names, so a style row may share its name with
// a row of the first table.
INSTANTIATE_TEST_SUITE_P(StyleRows, ComposeImplementationTest, testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace

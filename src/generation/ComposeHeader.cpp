// The class declaration of the generated .h file.
#include <array>
#include <cassert>

#include "framework/core/Ascii.h"
#include "generation/CGenFile.h"
#include "generation/Composition.h"
#include "generation/DefaultedMembers.h"
#include "generation/MemberTexts.h"
#include "generation/NamespaceLines.h"
#include "generation/ReplacePlaceholder.h"
#include "generation/SlashRule.h"
#include "model/ClassDescription.h"

namespace {

constexpr const char* kCopyParameter = " (const <ClassName>& T)";
constexpr const char* kAssignmentHead = "<ClassName>& operator=";
// Brings its own "protected:" label, since the private members or local typedefs written before it
// can leave the access private.
constexpr const char* kMessageMapDeclaration =
    "protected:\r\n"
    "\t// Generated message map functions\r\n"
    "\t//{{AFX_MSG(<ClassName>)\r\n"
    "\t//}}AFX_MSG\r\n"
    "\tDECLARE_MESSAGE_MAP()\r\n";
constexpr const char* kClassEnd = "\r\n};\r\n\r\n";

// Indexed by MfcKind; kind 0 declares nothing.
constexpr std::array<const char*, 4> kDeclarationMacros = {
    nullptr,
    "\tDECLARE_DYNAMIC(<ClassName>)\r\n",
    "\tDECLARE_DYNCREATE(<ClassName>)\r\n",
    "\tDECLARE_SERIAL(<ClassName>)\r\n"
    "\tenum { SERIAL_SCEME = <Schema> };\r\n"
    "\tvirtual void Serialize( CArchive& ar );\r\n",
};

// One typedef line and the option that asks for it. The pointer to member lets a constant table
// name a flag without a ClassOptions object; ChosenTypedefs applies it to the options at hand.
struct TypedefPiece {
    BOOL ClassOptions::*pbFlag;
    const char* pszText;
};

// In the order of the header; PARENT also needs m_bHasBaseClass and is handled on its own.
constexpr TypedefPiece kLocalTypedefs[] = {
    {&ClassOptions::m_bLocalConstPtr, "\ttypedef const <ClassName>* \tPCTHIS;\r\n"},
    {&ClassOptions::m_bLocalConstRef, "\ttypedef const <ClassName>& \tRCTHIS;\r\n"},
    {&ClassOptions::m_bLocalPtr, "\ttypedef <ClassName>*       \tPTHIS;\r\n"},
    {&ClassOptions::m_bLocalRef, "\ttypedef <ClassName>&       \tRTHIS;\r\n"},
};
constexpr const char* kParentTypedef = "\ttypedef <ParentClassName> PARENT;\r\n";

// These stand after the class's closing brace, so the class name is part of each alias: CShape
// gives PCCShape, RCCShape, PCShape and RCShape, in this order.
constexpr TypedefPiece kGlobalTypedefs[] = {
    {&ClassOptions::m_bGlobalConstPtr, "typedef const <ClassName>* \tPC<ClassName>;\r\n"},
    {&ClassOptions::m_bGlobalConstRef, "typedef const <ClassName>& \tRC<ClassName>;\r\n"},
    {&ClassOptions::m_bGlobalPtr, "typedef <ClassName>*       \tP<ClassName>;\r\n"},
    {&ClassOptions::m_bGlobalRef, "typedef <ClassName>&       \tR<ClassName>;\r\n"},
};

// The chosen pieces of a typedef table, in table order; empty when none is chosen.
template <size_t N>
CString ChosenTypedefs(const TypedefPiece (&pieces)[N], const ClassOptions& options) {
    CString text;
    for (const TypedefPiece& piece : pieces) {
        if (options.*piece.pbFlag) text += piece.pszText;
    }
    return text;
}

CString WithClassName(const char* pszPiece, const CString& strClassName) {
    CString text = pszPiece;
    ReplacePlaceholder(text, "<ClassName>", strClassName.GetString());
    return text;
}

// The end of a special member's declaration: the compiler's own is asked for, or not.
const char* DeclarationEnd(bool bDefaulted) { return bDefaulted ? " = default;\r\n" : ";\r\n"; }

// The destructor is declared for every description, the other three only when their flag in the
// spec is set.
CString ConstructorsAndAssignment(const ClassDescription& desc) {
    const ClassSpec& spec = desc.m_spec;
    const CString& strClass = spec.m_strClassName;
    // ComposeImplementation asks the same function, so a member that ends in "= default;" here
    // gets no body there. Different tests on the two sides could leave a member defined twice or
    // not at all.
    const DefaultedMembers defaulted = WhichAreDefaulted(desc);
    // " (const <class>& T)", for the copy constructor and the assignment
    const CString strCopyParameter = WithClassName(kCopyParameter, strClass);
    CString text = "public:\r\n";
    if (spec.m_bDefaultConstructor || spec.m_bCopyConstructor) text += "// Constructors:\r\n";
    if (spec.m_bDefaultConstructor) {
        text += "\t" + strClass + " ()" + DeclarationEnd(defaulted.bDefaultConstructor);
    }
    if (spec.m_bCopyConstructor) {
        text += "\t" + strClass + strCopyParameter + DeclarationEnd(defaulted.bCopyConstructor);
    }
    text += "// Destructor:\r\n\t";
    if (spec.m_bVirtualDestructor) text += "virtual ";
    text += "~" + strClass + " ()" + DeclarationEnd(defaulted.bDestructor);
    text += "public:\r\n";
    // For CShape, when not defaulted, the pieces join to "CShape& operator= (const CShape& T);".
    // The space before the parenthesis comes from kCopyParameter.
    if (spec.m_bAssignOperator) {
        text += "\t" + WithClassName(kAssignmentHead, strClass) + strCopyParameter +
                DeclarationEnd(defaulted.bAssignOperator);
    }
    return text;
}

// bProtectedWritten tells that the caller has already opened a protected section, so that the
// label is not written twice in a row.
CString DeclarationMacro(const ClassDescription& desc, BOOL bProtectedWritten) {
    const int nKind = desc.m_options.m_nMfcKind;
    assert(nKind >= kMfcNone && nKind <= kMfcSerial);
    // Returns before the label is added, which keeps an empty protected section out of the class
    // and the table's null entry out of the text.
    if (nKind == kMfcNone) return CString();
    CString text = bProtectedWritten ? "" : "protected:\r\n";
    text += kDeclarationMacros[static_cast<size_t>(nKind)];
    ReplacePlaceholder(text, "<ClassName>", desc.m_spec.m_strClassName.GetString());
    // Only the serial piece holds this placeholder; for the other kinds there is nothing to
    // replace.
    ReplacePlaceholder(text, "<Schema>", desc.m_options.m_strSchema.GetString());
    return text;
}

CString LocalTypedefs(const ClassDescription& desc) {
    const ClassOptions& options = desc.m_options;
    CString pieces;
    if (options.m_bLocalFather && options.m_bHasBaseClass) pieces += kParentTypedef;
    pieces += ChosenTypedefs(kLocalTypedefs, options);
    // Tested before the label goes in, so a class without chosen typedefs gets no bare "private:".
    if (pieces.IsEmpty()) return pieces;
    CString text = "private:\r\n" + pieces;
    // "<ParentClassName>" does not contain "<ClassName>" with its opening bracket, so this
    // replacement leaves the parent's placeholder whole for the next one.
    ReplacePlaceholder(text, "<ClassName>", desc.m_spec.m_strClassName.GetString());
    ReplacePlaceholder(text, "<ParentClassName>", desc.m_spec.m_strBaseClassName.GetString());
    return text;
}

// The guard's name and its line end, which serves #ifndef, #define and #endif alike: the class
// name as typed, after the namespace's names, and the header's extension in capitals:
// "__CShape_H", "__geo_shapes_CShape_HPP".
CString GuardLine(const ClassDescription& desc) {
    CString strName = "__";
    if (!desc.m_style.m_strNamespace.IsEmpty()) {
        CString strScope = desc.m_style.m_strNamespace;
        // A guard must be a single identifier, so "geo::shapes" becomes "geo_shapes".
        ReplacePlaceholder(strScope, "::", "_");
        strName += strScope + "_";
    }
    strName += desc.m_spec.m_strClassName + "_";
    const CString& strExtension = desc.m_style.m_strHeaderExtension;
    // Starts at 1 to pass over the extension's dot: ".hpp" adds "HPP". An empty extension adds
    // nothing.
    for (int i = 1; i < strExtension.GetLength(); ++i) strName += AsciiUpper(strExtension[i]);
    return strName + "\r\n";
}

// The include guard's first two lines, or "#pragma once" where they stand.
CString FileStart(const ClassDescription& desc, const CString& strGuardLine) {
    if (desc.m_style.m_bPragmaOnce) return "#pragma once\r\n";
    // The guard line carries its own line end, so each directive is complete without another one.
    return "#ifndef " + strGuardLine + "#define " + strGuardLine;
}

CString ClassAndFileEnd(const ClassDescription& desc, const CString& strGuardLine) {
    CString text = kClassEnd;
    // The typedefs come before the namespace is closed, so they belong to the same namespace as
    // the class they name.
    text += ChosenTypedefs(kGlobalTypedefs, desc.m_options);
    ReplacePlaceholder(text, "<ClassName>", desc.m_spec.m_strClassName.GetString());
    text += NamespaceClosing(desc.m_style);
    text += kSlashRule;
    if (!desc.m_style.m_bPragmaOnce) text += "#endif // " + strGuardLine;
    text += "\r\n\r\n";
    return text;
}

}  // namespace

// Appends the declaration from top to bottom, leaving text already in the file in front of it. An
// access label holds until the next one, so moving a section can change the access of whatever
// follows it without a label.
void ComposeHeader(const ClassDescription& desc, CGenFile& file) {
    const CString& strClass = desc.m_spec.m_strClassName;
    const CString& strBase = desc.m_spec.m_strBaseClassName;
    // Built once and used at both ends of the file, so that the #endif comment names the same
    // guard as the #ifndef.
    const CString strGuardLine = GuardLine(desc);
    CString& out = file.m_strText;

    out += FileStart(desc, strGuardLine) + "\r\n" + kSlashRule;
    out += NamespaceOpening(desc.m_style);
    out += "// class " + strClass + "\r\n";
    out += "class " + strClass;
    if (!strBase.IsEmpty()) out += " : public " + strBase;
    out += "\r\n{\r\n";
    // Leaves the access public, which the two operations headings below rely on, having no label
    // of their own.
    out += ConstructorsAndAssignment(desc);

    if (desc.m_spec.m_bPublicFunctions) out += "// Operations:\r\n";
    if (desc.m_spec.m_bVirtualPublicFunctions) out += "// Virtual operations:\r\n";
    if (desc.m_spec.m_bPublicData) {
        out += "public:\r\n// Public Members:\r\n";
        AppendMemberDeclarations(out, desc, kProtectionPublic);
    }

    // Either heading needs the protected section. The same value goes to DeclarationMacro, which
    // opens the section itself when neither heading did.
    const BOOL bImplementationLabel =
        desc.m_spec.m_bImplFunctions || desc.m_spec.m_bVirtualImplFunctions;
    if (bImplementationLabel) out += "protected:\r\n";
    if (desc.m_spec.m_bImplFunctions) out += "// Implementation:\r\n";
    if (desc.m_spec.m_bVirtualImplFunctions) out += "// Virtual implementation:\r\n";
    out += DeclarationMacro(desc, bImplementationLabel);

    if (desc.m_spec.m_bProtectedData) {
        out += "protected:\r\n// Members:\r\n";
        AppendMemberDeclarations(out, desc, kProtectionProtected);
    }
    if (desc.m_spec.m_bPrivateData) {
        out += "private:\r\n// Members:\r\n";
        AppendMemberDeclarations(out, desc, kProtectionPrivate);
    }
    out += LocalTypedefs(desc);
    // ComposeImplementation writes the message map under the same condition. The two must change
    // together, since DECLARE_MESSAGE_MAP needs its BEGIN_MESSAGE_MAP block in the .cpp file.
    if (desc.m_options.m_nMfcKind != kMfcNone && desc.m_options.m_bMessageMap) {
        out += WithClassName(kMessageMapDeclaration, strClass);
    }
    out += ClassAndFileEnd(desc, strGuardLine);
}

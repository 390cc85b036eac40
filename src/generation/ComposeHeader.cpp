// The class declaration of the generated .h file.
#include <array>
#include <cassert>

#include "generation/CGenFile.h"
#include "generation/Composition.h"
#include "generation/MemberTexts.h"
#include "generation/ReplacePlaceholder.h"
#include "generation/SlashRule.h"
#include "model/ClassDescription.h"

namespace {

constexpr const char* kCopyParameter = " (const <ClassName>& T);\r\n";
constexpr const char* kAssignmentHead = "<ClassName>& operator=";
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

CString ConstructorsAndAssignment(const ClassSpec& spec) {
    const CString& strClass = spec.m_strClassName;
    // " (const <class>& T);" and its line end, for the copy constructor and the assignment
    const CString strCopyParameter = WithClassName(kCopyParameter, strClass);
    CString text = "public:\r\n";
    if (spec.m_bDefaultConstructor || spec.m_bCopyConstructor) text += "// Constructors:\r\n";
    if (spec.m_bDefaultConstructor) text += "\t" + strClass + " ();\r\n";
    if (spec.m_bCopyConstructor) text += "\t" + strClass + strCopyParameter;
    text += "// Destructor:\r\n\t";
    if (spec.m_bVirtualDestructor) text += "virtual ";
    text += "~" + strClass + " ();\r\n";
    text += "public:\r\n";
    if (spec.m_bAssignOperator) {
        text += "\t" + WithClassName(kAssignmentHead, strClass) + strCopyParameter;
    }
    return text;
}

CString DeclarationMacro(const ClassDescription& desc, BOOL bProtectedWritten) {
    const int nKind = desc.m_options.m_nMfcKind;
    assert(nKind >= kMfcNone && nKind <= kMfcSerial);
    if (nKind == kMfcNone) return CString();
    CString text = bProtectedWritten ? "" : "protected:\r\n";
    text += kDeclarationMacros[static_cast<size_t>(nKind)];
    ReplacePlaceholder(text, "<ClassName>", desc.m_spec.m_strClassName.GetString());
    ReplacePlaceholder(text, "<Schema>", desc.m_options.m_strSchema.GetString());
    return text;
}

CString LocalTypedefs(const ClassDescription& desc) {
    const ClassOptions& options = desc.m_options;
    CString pieces;
    if (options.m_bLocalFather && options.m_bHasBaseClass) pieces += kParentTypedef;
    pieces += ChosenTypedefs(kLocalTypedefs, options);
    if (pieces.IsEmpty()) return pieces;
    CString text = "private:\r\n" + pieces;
    ReplacePlaceholder(text, "<ClassName>", desc.m_spec.m_strClassName.GetString());
    ReplacePlaceholder(text, "<ParentClassName>", desc.m_spec.m_strBaseClassName.GetString());
    return text;
}

CString ClassAndGuardEnd(const ClassDescription& desc, const CString& strGuardLine) {
    CString text = kClassEnd;
    text += ChosenTypedefs(kGlobalTypedefs, desc.m_options);
    ReplacePlaceholder(text, "<ClassName>", desc.m_spec.m_strClassName.GetString());
    text += kSlashRule;
    text += "#endif // " + strGuardLine + "\r\n\r\n";
    return text;
}

}  // namespace

void ComposeHeader(const ClassDescription& desc, CGenFile& file) {
    const CString& strClass = desc.m_spec.m_strClassName;
    const CString& strBase = desc.m_spec.m_strBaseClassName;
    // The guard's name is the class name as typed; its line end serves #ifndef, #define and
    // #endif alike.
    const CString strGuardLine = "__" + strClass + "_H\r\n";
    CString& out = file.m_strText;

    out += "#ifndef " + strGuardLine + "#define " + strGuardLine + "\r\n" + kSlashRule;
    out += "// class " + strClass + "\r\n";
    out += "class " + strClass;
    if (!strBase.IsEmpty()) out += " : public " + strBase;
    out += "\r\n{\r\n";
    out += ConstructorsAndAssignment(desc.m_spec);

    if (desc.m_spec.m_bPublicFunctions) out += "// Operations:\r\n";
    if (desc.m_spec.m_bVirtualPublicFunctions) out += "// Virtual operations:\r\n";
    if (desc.m_spec.m_bPublicData) {
        out += "public:\r\n// Public Members:\r\n";
        out += MemberDeclarations(desc, kProtectionPublic);
    }

    const BOOL bImplementationLabel =
        desc.m_spec.m_bImplFunctions || desc.m_spec.m_bVirtualImplFunctions;
    if (bImplementationLabel) out += "protected:\r\n";
    if (desc.m_spec.m_bImplFunctions) out += "// Implementation:\r\n";
    if (desc.m_spec.m_bVirtualImplFunctions) out += "// Virtual implementation:\r\n";
    out += DeclarationMacro(desc, bImplementationLabel);

    if (desc.m_spec.m_bProtectedData) {
        out += "protected:\r\n// Members:\r\n";
        out += MemberDeclarations(desc, kProtectionProtected);
    }
    if (desc.m_spec.m_bPrivateData) {
        out += "private:\r\n// Members:\r\n";
        out += MemberDeclarations(desc, kProtectionPrivate);
    }
    out += LocalTypedefs(desc);
    if (desc.m_options.m_nMfcKind != kMfcNone && desc.m_options.m_bMessageMap) {
        out += WithClassName(kMessageMapDeclaration, strClass);
    }
    out += ClassAndGuardEnd(desc, strGuardLine);
}

// The function bodies of the generated .cpp file.
#include <array>
#include <cassert>
#include <string_view>

#include "generation/CGenFile.h"
#include "generation/Composition.h"
#include "generation/DefaultedMembers.h"
#include "generation/MemberTexts.h"
#include "generation/NamespaceLines.h"
#include "generation/ReplacePlaceholder.h"
#include "model/ClassDescription.h"

namespace {

// Indexed by MfcKind; kind 0 implements nothing.
constexpr std::array<const char*, 4> kImplementationMacros = {
    nullptr,
    "IMPLEMENT_DYNAMIC(<ClassName>,<ParentClassName>)\r\n\r\n",
    "IMPLEMENT_DYNCREATE(<ClassName>,<ParentClassName>)\r\n\r\n",
    "IMPLEMENT_SERIAL(<ClassName>,<ParentClassName>,SERIAL_SCEME)\r\n\r\n",
};

constexpr const char* kDebugNew = "\r\n#define new DEBUG_NEW\r\n";
constexpr const char* kDefaultConstructor =
    "//*****************************************************************\r\n"
    "// Default Constructor\r\n"
    "<ClassName>::<ClassName>()\r\n"
    "<MembersC>{\r\n"
    "}\r\n";
constexpr const char* kCopyConstructor =
    "//*****************************************************************\r\n"
    "// Copy Constructor\r\n"
    "<ClassName>::<ClassName>(const <ClassName>& T)\r\n"
    "<MembersC=>{\r\n"
    "}\r\n";
constexpr const char* kDestructor =
    "//*****************************************************************\r\n"
    "// Destructor\r\n"
    "<ClassName>::~<ClassName>()\r\n"
    "{\r\n"
    "}\r\n";
constexpr const char* kAssignment =
    "//*****************************************************************\r\n"
    "// operator=\r\n"
    "<ClassName>& <ClassName>::operator=(const <ClassName>& T)\r\n"
    "{\r\n"
    "<Members=>\treturn *this;\r\n"
    "}\r\n";
constexpr const char* kSerialization =
    "//*****************************************************************\r\n"
    "// Serialization of class <ClassName>\r\n"
    "void <ClassName>::Serialize( CArchive& ar )\r\n"
    "{\r\n"
    "\tif (ar.IsStoring())\r\n"
    "\t\t{\r\n"
    "\t\t}\r\n"
    "\telse\r\n"
    "\t\t{\r\n"
    "\t\t}\r\n"
    "}\r\n";
constexpr const char* kClosingRule =
    "//*****************************************************************\r\n";
constexpr const char* kMessageMap =
    "BEGIN_MESSAGE_MAP(<ClassName>, <ParentClassName>)\r\n"
    "\t//{{AFX_MSG_MAP(<ClassName>)\r\n"
    "\t//}}AFX_MSG_MAP\r\n"
    "END_MESSAGE_MAP()\r\n";

// The pieces of the body text, before any placeholder is replaced. A namespace opens after the
// debug new definition, which is the preprocessor's and stays outside, so that everything the
// class defines is inside; the defaulted special members have no body here.
CString BodyPieces(const ClassDescription& desc) {
    const ClassSpec& spec = desc.m_spec;
    const int nKind = desc.m_options.m_nMfcKind;
    assert(nKind >= kMfcNone && nKind <= kMfcSerial);
    const bool bNamespace = !desc.m_style.m_strNamespace.IsEmpty();
    const CString strMacro =
        nKind == kMfcNone ? "" : kImplementationMacros[static_cast<size_t>(nKind)];
    const DefaultedMembers defaulted = WhichAreDefaulted(desc);
    CString text;
    if (!bNamespace) text += strMacro;
    if (desc.m_options.m_bDebugNew) text += kDebugNew;
    if (bNamespace) text += NamespaceOpening(desc.m_style) + strMacro;
    text += StaticDefinitions(desc);
    if (spec.m_bDefaultConstructor && !defaulted.bDefaultConstructor) text += kDefaultConstructor;
    if (spec.m_bCopyConstructor && !defaulted.bCopyConstructor) text += kCopyConstructor;
    if (!defaulted.bDestructor) text += kDestructor;
    if (spec.m_bAssignOperator && !defaulted.bAssignOperator) text += kAssignment;
    if (nKind == kMfcSerial) text += kSerialization;
    text += kClosingRule;
    return text;
}

// Where the member lists go in the body, and how each is written.
struct MemberList {
    std::string_view placeholder;
    void (*append)(CString& text, const ClassDescription& desc);
};
constexpr MemberList kMemberLists[] = {
    {"<MembersC>", AppendDefaultCtorInits},
    {"<MembersC=>", AppendCopyCtorInits},
    {"<Members=>", AppendAssignments},
};

// The body appended to text, each member list written straight into it where its placeholder
// stands: a class of many members has its lists written once, and a placeholder typed into a
// member's name or initialiser is not taken for one.
void AppendWithMemberLists(CString& text, std::string_view body, const ClassDescription& desc) {
    for (;;) {
        const MemberList* pFirst = nullptr;
        size_t first = std::string_view::npos;
        for (const MemberList& list : kMemberLists) {
            const size_t at = body.find(list.placeholder);
            if (at < first) {
                first = at;
                pFirst = &list;
            }
        }
        if (pFirst == nullptr) break;
        text += CString(body.substr(0, first));
        pFirst->append(text, desc);
        body.remove_prefix(first + pFirst->placeholder.size());
    }
    text += CString(body);
}

}  // namespace

void ComposeImplementation(const ClassDescription& desc, CGenFile& file) {
    const char* pszClass = desc.m_spec.m_strClassName.GetString();
    const char* pszBase = desc.m_spec.m_strBaseClassName.GetString();

    // The names go in before the member texts, so that a placeholder typed into a member's
    // name or initialiser stays as typed there.
    CString body = BodyPieces(desc);
    ReplacePlaceholder(body, "<ClassName>", pszClass);
    ReplacePlaceholder(body, "<ParentClassName>", pszBase);
    AppendWithMemberLists(file.m_strText, body.view(), desc);

    if (desc.m_options.m_nMfcKind != kMfcNone && desc.m_options.m_bMessageMap) {
        CString messageMap = kMessageMap;
        ReplacePlaceholder(messageMap, "<ClassName>", pszClass);
        ReplacePlaceholder(messageMap, "<ParentClassName>", pszBase);
        file.m_strText += messageMap;
    }
    file.m_strText += NamespaceClosing(desc.m_style);
}

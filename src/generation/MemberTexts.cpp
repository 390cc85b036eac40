// The texts of the data members in the generated files: declarations, static definitions,
// constructor initialiser lists and the assignments of operator=.
#include "generation/MemberTexts.h"

#include "generation/ReplacePlaceholder.h"
#include "generation/SlashRule.h"
#include "model/ClassDescription.h"
#include "model/DataMember.h"
#include "model/ResString.h"
#include "resources/ResourceIds.h"

namespace {

constexpr const char* kStatementEnd = ";\r\n";
constexpr const char* kInitListLeadIn = "\t\t:\t";
constexpr const char* kInitSeparator = ",\r\n\t\t\t";
constexpr const char* kInitListEnd = "\r\n";
constexpr const char* kDefaultCtorInit = "<MemberName> (<MemberInit>)";
constexpr const char* kCopyCtorInit = "<MemberName> (T.<MemberName>)";
constexpr const char* kAssignment = "\t<MemberName> = T.<MemberName>;\r\n";

// Each word is read from the string table once, not once per member.
const CString& ConstWord() {
    static ResString s_constWord(IDS_CONST_WORD);
    return s_constWord.Get(0);
}

const CString& StaticWord() {
    static ResString s_staticWord(IDS_STATIC_WORD);
    return s_staticWord.Get(0);
}

const char* Declarator(int nKind) {
    switch (nKind) {
        case kKindPointer:
        case kKindConstPointer:
            return "*";
        case kKindReference:
        case kKindConstReference:
            return "&";
        default:
            return "";
    }
}

// Appends the type as declared, with the const words the kind and flag ask for, and a tab.
void AppendTypePart(CString& text, const DataMember& member) {
    const int nKind = member.m_nKind;
    if ((member.m_bConst && nKind == kKindData) || nKind == kKindConstPointer ||
        nKind == kKindConstReference) {
        text += ConstWord();
    }
    text += member.m_strType;
    text += Declarator(nKind);
    if (member.m_bConst && nKind != kKindData) {
        text += ' ';
        text += ConstWord();
    }
    text += '\t';
}

// The declarations and definitions are appended in place: a list of many members then costs
// no temporary text per member.
void AppendDeclaration(CString& text, const DataMember& member) {
    if (member.m_bStatic) text += StaticWord();
    AppendTypePart(text, member);
    text += member.m_strName;
}

void AppendStaticDefinition(CString& text, const DataMember& member, const char* pszClassName) {
    AppendTypePart(text, member);
    text += pszClassName;
    text += "::";
    text += member.m_strName;
    if (!member.m_strInit.IsEmpty()) {
        text += " = ";
        text += member.m_strInit;
    }
}

// A per-member piece with "<MemberName>" filled in.
CString MemberPiece(const char* pszPiece, const DataMember& member) {
    CString text = pszPiece;
    ReplacePlaceholder(text, "<MemberName>", member.m_strName.GetString());
    return text;
}

// "\t\t:\t" + the entries separated by ",\r\n\t\t\t" + "\r\n"; empty without entries.
class InitList {
public:
    void Add(const CString& strEntry) {
        m_strText += m_strText.IsEmpty() ? kInitListLeadIn : kInitSeparator;
        m_strText += strEntry;
    }
    CString Finish() const { return m_strText.IsEmpty() ? m_strText : m_strText + kInitListEnd; }

private:
    CString m_strText;
};

}  // namespace

CString MemberDeclarations(const ClassDescription& desc, int nProtection) {
    CString text;
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (member.m_nProtection != nProtection) continue;
        text += '\t';
        AppendDeclaration(text, member);
        text += kStatementEnd;
    }
    return text;
}

CString StaticDefinitions(const ClassDescription& desc) {
    if (!desc.m_members.HasStatic()) return CString();
    CString text = kSlashRule;
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (!member.m_bStatic) continue;
        AppendStaticDefinition(text, member, desc.m_spec.m_strClassName.GetString());
        text += kStatementEnd;
    }
    text += kSlashRule;
    return text;
}

CString DefaultCtorInits(const ClassDescription& desc) {
    InitList list;
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (member.m_bStatic || member.m_strInit.IsEmpty()) continue;
        CString entry = MemberPiece(kDefaultCtorInit, member);
        ReplacePlaceholder(entry, "<MemberInit>", member.m_strInit.GetString());
        list.Add(entry);
    }
    return list.Finish();
}

CString CopyCtorInits(const ClassDescription& desc) {
    InitList list;
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (!member.m_bStatic) list.Add(MemberPiece(kCopyCtorInit, member));
    }
    return list.Finish();
}

CString Assignments(const ClassDescription& desc) {
    CString text;
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (!member.m_bStatic && !member.m_bConst) text += MemberPiece(kAssignment, member);
    }
    return text;
}

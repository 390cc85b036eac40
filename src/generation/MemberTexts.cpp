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

// "\t\t:\t" + the entries separated by ",\r\n\t\t\t" + "\r\n"; empty without entries. An
// entry is appended in its parts, the text of its piece with its placeholders filled in: a
// list of many members then costs no temporary text per member.
class InitList {
public:
    CString& NextEntry() {
        m_strText += m_strText.IsEmpty() ? kInitListLeadIn : kInitSeparator;
        return m_strText;
    }
    CString Finish() const { return m_strText.IsEmpty() ? m_strText : m_strText + kInitListEnd; }

private:
    CString m_strText;
};

// kDefaultCtorInit filled in: the name, then the initialiser, also where the name holds
// "<MemberInit>".
void AppendDefaultCtorInit(CString& text, const DataMember& member) {
    if (member.m_strName.Find("<MemberInit>") >= 0) {
        CString entry = MemberPiece(kDefaultCtorInit, member);
        ReplacePlaceholder(entry, "<MemberInit>", member.m_strInit.GetString());
        text += entry;
        return;
    }
    text += member.m_strName;
    text += " (";
    text += member.m_strInit;
    text += ')';
}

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
        if (!member.m_bStatic && !member.m_strInit.IsEmpty()) {
            AppendDefaultCtorInit(list.NextEntry(), member);
        }
    }
    return list.Finish();
}

CString CopyCtorInits(const ClassDescription& desc) {
    InitList list;
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (member.m_bStatic) continue;
        CString& text = list.NextEntry();  // "NAME (T.NAME)"
        text += member.m_strName;
        text += " (T.";
        text += member.m_strName;
        text += ')';
    }
    return list.Finish();
}

CString Assignments(const ClassDescription& desc) {
    CString text;
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (member.m_bStatic || member.m_bConst) continue;
        text += '\t';  // "\tNAME = T.NAME;\r\n"
        text += member.m_strName;
        text += " = T.";
        text += member.m_strName;
        text += ";\r\n";
    }
    return text;
}

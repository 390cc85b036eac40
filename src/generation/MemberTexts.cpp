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
// The bytes around a member's texts: of a declaration, and of its static definition or its
// three list entries.
constexpr size_t kDeclarationMarks = 8;
constexpr size_t kImplementationMarks = 40;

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

// "\t\t:\t" + the entries separated by ",\r\n\t\t\t" + "\r\n", appended to a text; nothing
// without entries. An entry is appended in its parts, the text of its piece with its
// placeholders filled in: a list of many members then costs no temporary text per member.
class InitList {
public:
    explicit InitList(CString& text) : m_text(text) {}

    CString& NextEntry() {
        m_text += m_bHasEntries ? kInitSeparator : kInitListLeadIn;
        m_bHasEntries = true;
        return m_text;
    }
    void Finish() {
        if (m_bHasEntries) m_text += kInitListEnd;
    }

private:
    CString& m_text;
    bool m_bHasEntries = false;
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

void AppendMemberDeclarations(CString& text, const ClassDescription& desc, int nProtection) {
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (member.m_nProtection != nProtection) continue;
        text += '\t';
        AppendDeclaration(text, member);
        text += kStatementEnd;
    }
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

void AppendDefaultCtorInits(CString& text, const ClassDescription& desc) {
    InitList list(text);
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (!member.m_bStatic && !member.m_strInit.IsEmpty()) {
            AppendDefaultCtorInit(list.NextEntry(), member);
        }
    }
    list.Finish();
}

void AppendCopyCtorInits(CString& text, const ClassDescription& desc) {
    InitList list(text);
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (member.m_bStatic) continue;
        CString& entry = list.NextEntry();  // "NAME (T.NAME)"
        entry += member.m_strName;
        entry += " (T.";
        entry += member.m_strName;
        entry += ')';
    }
    list.Finish();
}

void AppendAssignments(CString& text, const ClassDescription& desc) {
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        if (member.m_bStatic || member.m_bConst) continue;
        text += '\t';  // "\tNAME = T.NAME;\r\n"
        text += member.m_strName;
        text += " = T.";
        text += member.m_strName;
        text += ";\r\n";
    }
}

MemberTextsRoom RoomForMemberTexts(const ClassDescription& desc) {
    const size_t nWords = StaticWord().view().size() + 2 * ConstWord().view().size();
    const size_t nClass = desc.m_spec.m_strClassName.view().size();
    MemberTextsRoom room;
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        const DataMember& member = desc.m_members[i];
        const size_t nName = member.m_strName.view().size();
        const size_t nTypePart = nWords + member.m_strType.view().size() + kDeclarationMarks;
        room.nHeader += nTypePart + nName;
        // A name appears at most five times there, an initialiser once.
        room.nImplementation +=
            nTypePart + nClass + 5 * nName + member.m_strInit.view().size() + kImplementationMarks;
    }
    return room;
}

/*
 * Turns controls and class descriptions into plain strings that tests can compare, and builds
 * members for them. Dump goes by the field tables, so a field added to a table shows up in it
 * without a change here.
 */
#include "DialogTestSupport.h"

#include <span>

#include "description/DescriptionFields.h"

namespace {

template <typename Record>
void DumpFields(std::string& out, const std::string& prefix, const Record& record,
                std::span<const DescriptionField<Record>> fields) {
    for (const DescriptionField<Record>& field : fields) {
        out += prefix + field.pszKey + "=";
        // An entry with none of the three pointers set still gives its "key=" line, with nothing
        // after the sign.
        if (field.pText) out += (record.*field.pText).str();
        if (field.pFlag) out += std::to_string(record.*field.pFlag);
        if (field.pCode) out += std::to_string(record.*field.pCode);
        out += "\n";
    }
}

}  // namespace

std::string Text(const CWnd& wnd) {
    CString strText;
    wnd.GetWindowText(strText);
    return strText.str();
}

DataMember Member(const char* pszName, const char* pszType, const char* pszInit, int nProtection) {
    DataMember member;
    member.m_strName = pszName;
    member.m_strType = pszType;
    member.m_strInit = pszInit;
    member.m_nProtection = nProtection;
    return member;
}

std::string Dump(const ClassDescription& desc) {
    std::string out;
    DumpFields<ClassSpec>(out, "spec.", desc.m_spec, kSpecFields);
    DumpFields<ClassOptions>(out, "options.", desc.m_options, kOptionFields);
    DumpFields<CodeStyle>(out, "style.", desc.m_style, kStyleFields);
    // The index in the prefix makes a changed order of members show as a difference, not just a
    // changed value.
    for (int i = 0; i < desc.m_members.GetSize(); ++i) {
        DumpFields<DataMember>(out, "members[" + std::to_string(i) + "].", desc.m_members[i],
                               kMemberFields);
    }
    return out;
}

/*
 * Builds a member's list-box row in two forms from the same string-table texts: one tabbed line,
 * and one text per column. Blanks that end the protection, kind and mark texts stay in the line
 * and are trimmed for the columns; name, type and initialiser go in as typed.
 */
#include "model/DataMember.h"

#include "model/ResString.h"
#include "resources/ResourceIds.h"

namespace {

// Each family is read through one object for the list lines and their columns alike.
ResString& ProtectionTexts() {
    // Made on the first call and shared by all members, so successive rows with the same
    // protection reuse the loaded text.
    static ResString s_protection(IDS_PROTECTIONS);
    return s_protection;
}

ResString& KindTexts() {
    static ResString s_kind(IDS_MEMBER_KINDS);
    return s_kind;
}

ResString& ConstMark() {
    static ResString s_constMark(IDS_CONST_MARK);
    return s_constMark;
}

ResString& StaticMark() {
    static ResString s_staticMark(IDS_STATIC_MARK);
    return s_staticMark;
}

// A list-box text without the spaces and tabs that end it.
CString WithoutLayout(const CString& strText) {
    // A text of blanks alone comes down to length 0 and gives an empty string; inner blanks stay.
    int nLength = strText.GetLength();
    while (nLength > 0 && (strText[nLength - 1] == ' ' || strText[nLength - 1] == '\t')) --nLength;
    return strText.Left(nLength);
}

}  // namespace

CString DataMember::GetListLine() const {
    CString line = ProtectionTexts().Get(m_nProtection);
    line += m_strName;
    line += '\t';
    line += KindTexts().Get(m_nKind);
    line += m_strType;
    line += '\t';
    // An absent mark leaves no gap: with neither flag set, the initialiser directly follows the
    // type's tab.
    if (m_bConst) line += ConstMark().Get(0);
    if (m_bStatic) line += StaticMark().Get(0);
    line += m_strInit;
    line += ' ';
    return line;
}

DataMember::ListColumns DataMember::GetListColumns() const {
    ListColumns columns;
    columns[kColumnProtection] = WithoutLayout(ProtectionTexts().Get(m_nProtection));
    columns[kColumnName] = m_strName;
    columns[kColumnKind] = WithoutLayout(KindTexts().Get(m_nKind));
    columns[kColumnType] = m_strType;
    if (m_bConst) columns[kColumnConst] = WithoutLayout(ConstMark().Get(0));
    if (m_bStatic) columns[kColumnStatic] = WithoutLayout(StaticMark().Get(0));
    columns[kColumnInit] = m_strInit;
    return columns;
}

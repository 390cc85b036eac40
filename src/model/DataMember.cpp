#include "model/DataMember.h"

#include "model/ResString.h"
#include "resources/ResourceIds.h"

CString DataMember::GetListLine() const {
    static ResString s_protection(IDS_PROTECTIONS);
    static ResString s_kind(IDS_MEMBER_KINDS);
    static ResString s_constMark(IDS_CONST_MARK);
    static ResString s_staticMark(IDS_STATIC_MARK);

    CString line = s_protection.Get(m_nProtection);
    line += m_strName;
    line += '\t';
    line += s_kind.Get(m_nKind);
    line += m_strType;
    line += '\t';
    if (m_bConst) line += s_constMark.Get(0);
    if (m_bStatic) line += s_staticMark.Get(0);
    line += m_strInit;
    line += ' ';
    return line;
}

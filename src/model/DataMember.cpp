#include "model/DataMember.h"

#include "model/ResString.h"

namespace {

// String numbers of the list-box texts.
constexpr UINT kIdsProtectionBase = 61501;  // "protected\t ", "private    \t ", "public    \t "
constexpr UINT kIdsKindBase = 61221;        // "Data\t" to "Const Reference\t"
constexpr UINT kIdsConstMark = 61520;       // "Const\t"
constexpr UINT kIdsStaticMark = 61521;      // "Static\t"

}  // namespace

CString DataMember::GetListLine() const {
    static ResString s_protection(kIdsProtectionBase);
    static ResString s_kind(kIdsKindBase);
    static ResString s_constMark(kIdsConstMark);
    static ResString s_staticMark(kIdsStaticMark);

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

/*
 * Fills a DataMember field by field from the arguments, so that a test can state a whole member in
 * a single call.
 */
#include "support/MakeMember.h"

DataMember MakeMember(const char* pszName, const char* pszType, int nKind, int nProtection,
                      BOOL bConst, BOOL bStatic, const char* pszInit) {
    DataMember member;
    member.m_strName = pszName;
    member.m_strType = pszType;
    member.m_nKind = nKind;
    member.m_nProtection = nProtection;
    member.m_bConst = bConst;
    member.m_bStatic = bStatic;
    member.m_strInit = pszInit;
    return member;
}

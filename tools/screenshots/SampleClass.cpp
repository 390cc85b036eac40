#include "SampleClass.h"

DataMember SampleMember(const char* pszName, const char* pszType, int nKind, int nProtection,
                        const char* pszInit) {
    DataMember member;
    member.m_strName = pszName;
    member.m_strType = pszType;
    member.m_nKind = nKind;
    member.m_nProtection = nProtection;
    member.m_strInit = pszInit;
    return member;
}

ClassDescription SampleDescription() {
    ClassDescription desc;
    desc.m_spec.m_strClassName = "CShape";
    desc.m_spec.m_strBaseClassName = "CObject";
    desc.m_spec.m_strFileName = "Shape";
    desc.m_members.AddCopy(SampleMember("m_nCount", "int", kKindData, kProtectionProtected, "0"));
    desc.m_members.AddCopy(
        SampleMember("m_pszName", "char", kKindPointer, kProtectionPublic, "NULL"));
    return desc;
}

CodeStyle SampleStyle() {
    CodeStyle style;
    style.m_bPragmaOnce = TRUE;
    style.m_strNamespace = "geo::shapes";
    style.m_strHeaderExtension = ".hpp";
    style.m_strSourceExtension = ".cxx";
    return style;
}

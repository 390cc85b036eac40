/*
 * Builds fixed sample values for the dialogs: a class description, a list of members and a code
 * style. Members start out in SampleMember, and the callers set flags afterwards where needed.
 * Each function returns a fresh object, so callers share no state.
 */
#include "SampleClass.h"

DataMember SampleMember(const char* pszName, const char* pszType, int nKind, int nProtection,
                        const char* pszInit) {
    // Fields not assigned below, m_bStatic and m_bConst among them, keep what DataMember's own
    // construction gives them.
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

CMembersList SampleMembersOfEveryColumn() {
    CMembersList members;
    members.AddCopy(SampleMember("m_nCount", "int", kKindData, kProtectionProtected, "0"));
    members.AddCopy(
        SampleMember("m_pszName", "char", kKindConstPointer, kProtectionPrivate, "NULL"));
    members.AddCopy(SampleMember("m_rOwner", "CWnd", kKindReference, kProtectionPublic, ""));
    DataMember instances = SampleMember("m_nInstances", "int", kKindData, kProtectionPrivate, "0");
    instances.m_bStatic = TRUE;
    members.AddCopy(instances);
    DataMember limit = SampleMember("m_nLimit", "int", kKindData, kProtectionPublic, "100");
    limit.m_bConst = TRUE;
    members.AddCopy(limit);
    // Reuses limit, so type, protection, initialiser and m_bConst carry over: the last entry is a
    // public int m_nMaximum = 100, both const and static.
    limit.m_strName = "m_nMaximum";
    limit.m_bStatic = TRUE;
    members.AddCopy(limit);
    return members;
}

CodeStyle SampleStyle() {
    // Choices not set here stay at CodeStyle's defaults.
    CodeStyle style;
    style.m_bPragmaOnce = TRUE;
    style.m_strNamespace = "geo::shapes";
    style.m_strHeaderExtension = ".hpp";
    style.m_strSourceExtension = ".cxx";
    return style;
}

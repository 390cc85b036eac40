/*
 * Supplies the class descriptions and file templates the generation tests start from, and turns
 * composed output into plain strings. The example builders return a new value each time, so a test
 * may change its own without touching another's. Both Composed functions take their description by
 * value and go through ComposeInto, which can therefore write flags into it unseen by the caller.
 */
#include "GenerationTestSupport.h"

#include "document/DefaultTemplates.h"
#include "generation/CGenFile.h"
#include "generation/Composition.h"

ClassDescription WorkedExample() {
    ClassDescription desc;
    desc.m_spec.m_strClassName = "CShape";
    desc.m_spec.m_strBaseClassName = "CObject";
    return desc;
}

CQuillmarkFileInfo DefaultFileInfo() {
    CQuillmarkFileInfo info;
    info.m_strHFileHeader = CString(DefaultTemplates::kHFileHeader);
    info.m_strCppFileHeader = CString(DefaultTemplates::kCppFileHeader);
    return info;
}

// The mix makes the member lists differ: m_lTotal is static, m_pszName is const, and m_dbScale has
// no initialiser.
ClassDescription MembersExample() {
    ClassDescription desc = WorkedExample();
    CMembersList& members = desc.m_members;
    members.AddCopy(
        MakeMember("m_nCount", "int", kKindData, kProtectionProtected, FALSE, FALSE, "0"));
    members.AddCopy(
        MakeMember("m_pszName", "char", kKindPointer, kProtectionPublic, TRUE, FALSE, "NULL"));
    members.AddCopy(
        MakeMember("m_lTotal", "long", kKindData, kProtectionPrivate, FALSE, TRUE, "100"));
    members.AddCopy(
        MakeMember("m_dbScale", "double", kKindData, kProtectionProtected, FALSE, FALSE, ""));
    return desc;
}

namespace {

template <typename Compose>
std::string ComposeInto(ClassDescription& desc, Compose compose) {
    // Members are added through m_members alone, so the flags in m_spec must be brought into line
    // before compose reads desc.
    desc.m_members.GetProtectionFlags(desc.m_spec.m_bPublicData, desc.m_spec.m_bProtectedData,
                                      desc.m_spec.m_bPrivateData);
    CGenFile file;
    compose(file);
    return file.m_strText.str();
}

}  // namespace

std::string ComposedHeader(ClassDescription desc) {
    return ComposeInto(desc, [&](CGenFile& file) { ComposeHeader(desc, file); });
}

std::string ComposedImplementation(ClassDescription desc) {
    return ComposeInto(desc, [&](CGenFile& file) { ComposeImplementation(desc, file); });
}

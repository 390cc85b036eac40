#include "OpeningStates.h"

#include <QString>
#include <QWidget>

#include "model/ClassDescription.h"
#include "ui/CClassDlg.h"
#include "ui/CClassOptionsDlg.h"
#include "ui/CMemberDlg.h"
#include "ui/CMembersDlg.h"

namespace {

DataMember Member(const char* pszName, const char* pszType, int nKind, int nProtection,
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
    desc.m_members.AddCopy(Member("m_nCount", "int", kKindData, kProtectionProtected, "0"));
    desc.m_members.AddCopy(Member("m_pszName", "char", kKindPointer, kProtectionPublic, "NULL"));
    return desc;
}

void Show(CDialog& dialog, const char* pszName,
          const std::function<void(QWidget&, const QString&)>& show) {
    if (dialog.Create(dialog.GetTemplateID()) && dialog.GetWidget()) {
        show(*dialog.GetWidget(), QString::fromUtf8(pszName));
    }
}

}  // namespace

void ForEachOpeningState(const std::function<void(QWidget&, const QString&)>& show) {
    const ClassDescription desc = SampleDescription();

    CClassDlg createClass(desc, nullptr);
    Show(createClass, "create-class", show);

    // As "&More..." opens it: the options with the base class named.
    CClassOptionsDlg options(nullptr);
    options.m_options = desc.m_options;
    options.m_options.m_bHasBaseClass = TRUE;
    Show(options, "class-options", show);

    CMembersDlg members(desc.m_members, nullptr);
    Show(members, "data-members", show);

    CMemberDlg member(DataMember(), &desc.m_members, -1, CMemberDlg::kModeAdd);
    Show(member, "member-editor", show);
}

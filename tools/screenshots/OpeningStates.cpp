#include "OpeningStates.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <QWidget>

#include "SampleClass.h"
#include "framework/gui/qt/QtNative.h"
#include "resources/ResourceIds.h"
#include "ui/CClassDlg.h"
#include "ui/CClassOptionsDlg.h"
#include "ui/CCodeStyleDlg.h"
#include "ui/CMemberDlg.h"
#include "ui/CMembersDlg.h"

namespace {

// Clicks a button as its mnemonic would.
void Click(const CWnd& button) {
    if (auto* pButton = qobject_cast<QAbstractButton*>(QtWidget(button))) pButton->click();
}

// Picks item nIndex of a drop-down list as the user does.
void Pick(const CWnd& combo, int nIndex) {
    if (auto* pCombo = qobject_cast<QComboBox*>(QtWidget(combo))) {
        pCombo->setCurrentIndex(nIndex);
        Q_EMIT pCombo->activated(nIndex);
    }
}

// "&More..." on a running Create Class dialog, choosing DYNCREATE and OK in the options.
void ChooseDynCreate(CClassDlg& createClass) {
    const CDialog::ModalHook previous = CDialog::TEST_SetModalHook([](CDialog& dialog) {
        auto& options = static_cast<CClassOptionsDlg&>(dialog);
        Click(options.m_btnKindDynCreate);
        Click(options.m_btnOK);
    });
    if (const CWnd* pMore = createClass.GetDlgItem(IDC_MORE)) Click(*pMore);
    CDialog::TEST_SetModalHook(previous);
}

void Show(CDialog& dialog, const char* pszName,
          const std::function<void(QWidget&, const QString&)>& show,
          const std::function<void()>& prepare = {}) {
    if (dialog.Create(dialog.GetTemplateID()) && QtWidget(dialog)) {
        if (prepare) prepare();
        show(*QtWidget(dialog), QString::fromUtf8(pszName));
    }
}

// The states in which controls are greyed (Create Class after DYNCREATE, the options without a
// base class, the member editor with a reference kind) and the Data Members list with one
// member of each protection and flag.
void ForEachDisabledState(const ClassDescription& desc,
                          const std::function<void(QWidget&, const QString&)>& show) {
    // "&Default Constructor" is forced on and greyed once "&More..." chose an MFC kind.
    CClassDlg createClass(desc, nullptr);
    Show(createClass, "create-class-dyncreate", show, [&] { ChooseDynCreate(createClass); });

    // Without a base class: "&Father" and the MFC group greyed.
    CClassOptionsDlg options(nullptr);
    options.m_options = desc.m_options;
    options.m_options.m_bHasBaseClass = FALSE;
    Show(options, "class-options-no-base", show);

    // A reference cannot be constant: "&Constant" greyed once the kind is picked.
    CMemberDlg member(DataMember(), &desc.m_members, -1, CMemberDlg::kModeAdd);
    Show(member, "member-editor-reference", show, [&] {
        if (const CWnd* pKind = member.GetDlgItem(IDC_KIND)) Pick(*pKind, kKindReference);
    });

    const CMembersList members = SampleMembersOfEveryColumn();
    CMembersDlg list(members, nullptr);
    Show(list, "data-members-protections", show);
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

    ForEachDisabledState(desc, show);

    CCodeStyleDlg style;
    style.m_style = SampleStyle();
    Show(style, "code-style", show);
}

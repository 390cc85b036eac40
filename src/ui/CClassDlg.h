#pragma once

#include <array>

#include "framework/gui/CButton.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CEdit.h"
#include "model/ClassDescription.h"

// The Create Class dialog (template 102): the class name, base class and file name, eleven
// property boxes, and through the options and Data Members dialogs the options and members.
// It works on the private copy m_desc, which the caller reads after DoModal returned IDOK
// ("&Create Files"); Cancel drops every change, options and members included.
//
// "&Create Files" is enabled exactly while the class name and the file name are both
// non-empty. The dialog checks nothing else: the generation run checks the names.
//
// "&Default Constructor" is checked and greyed while the options hold an MFC kind other than
// None: as the dialog opens, and after the options dialog closes with IDOK on such a kind; it
// is enabled again when the options dialog closes on None.
class CClassDlg : public CDialog {
public:
    CClassDlg(const ClassDescription& desc, CWnd* pParentWnd);

    // Runs the Data Members dialog on m_desc.m_members; IDOK takes its list and sets the
    // three data flags from it. Public: the options dialog's "Membe&rs..." calls it too.
    void OnMembers();

    ClassDescription m_desc;

    CEdit m_editFileName;
    CEdit m_editClassName;
    CButton m_btnCreateFiles;
    CButton m_chkDefaultConstructor;
    CButton m_chkImplFunctions;
    CButton m_chkPrivateData;
    CButton m_chkProtectedData;
    CButton m_chkPublicData;
    CButton m_chkPublicFunctions;
    CButton m_chkVirtualDestructor;
    CButton m_chkVirtualImplFunctions;
    CButton m_chkVirtualPublicFunctions;
    CButton m_chkCopyConstructor;
    CButton m_chkAssignOperator;
    // The property boxes in the order above; "On" and "Off" walk them.
    std::array<CButton*, 11> m_apPropertyBoxes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    void OnBrowse();
    void OnFileDialogHelp();
    void OnChangeClassName();
    void OnChangeFileName();
    void OnMore();
    void OnPropertiesOff();
    void OnPropertiesOn();

private:
    void UpdateCreateButton();
    // Checks or clears every enabled property box; a disabled one keeps its state.
    void SetPropertyChecks(int nCheck);
};

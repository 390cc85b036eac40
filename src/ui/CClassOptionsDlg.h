#pragma once

#include <array>

#include "framework/gui/CButton.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CEdit.h"
#include "framework/gui/CStatic.h"
#include "model/ClassOptions.h"

class CClassDlg;

// The class options dialog (template 106, "Create Class: More "): the typedefs, the MFC kind,
// the serial schema, the message map and debug new, on the working copy m_options, which the
// caller fills before DoModal and reads back after IDOK.
//
// Without a base class (m_options.m_bHasBaseClass FALSE) "&Father" is cleared and the kind
// forced to None, and those controls stay greyed; the transfer on OK then stores them so.
// The schema controls are shown for SERIAL only, "&Message Map" for every kind but None (the
// kind passed in decides at the start, also when forced to None), and OK is disabled while
// SERIAL is chosen with a base class and without a schema: without a base class the kind is
// None, so OK is never disabled there. Hidden controls are exchanged too.
class CClassOptionsDlg : public CDialog {
public:
    // pClassDlg is the Create Class dialog that opens this one, its owner; its Members
    // handler serves "Membe&rs...". nullptr: no owner of its own, and the button does
    // nothing.
    explicit CClassOptionsDlg(CClassDlg* pClassDlg);

    ClassOptions m_options;

    CButton m_chkMessageMap;
    CButton m_btnOK;
    CEdit m_editSchema;
    CStatic m_stSchemaLabel;
    CButton m_btnKindSerial;
    CButton m_btnKindDynCreate;
    CButton m_btnKindDynamic;
    CButton m_btnKindNone;
    CButton m_chkFather;
    CButton m_chkGlobalConstPtr;
    CButton m_chkGlobalConstRef;
    CButton m_chkGlobalPtr;
    CButton m_chkGlobalRef;
    CButton m_chkLocalConstPtr;
    CButton m_chkLocalConstRef;
    CButton m_chkLocalPtr;
    CButton m_chkLocalRef;

    CClassDlg* m_pClassDlg;
    // The typedef boxes, "&Father" first, then the global and the local ones.
    std::array<CButton*, 9> m_apTypedefBoxes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    void OnTypedefsOff();
    void OnTypedefsOn();
    void OnKindNone();
    void OnKindDynamic();
    void OnKindDynCreate();
    void OnKindSerial();
    void OnChangeSchema();
    void OnMembers();

private:
    // The schema edit holds at least one character, blanks included.
    BOOL HasSchema() const;
    // Whether OK waits for a schema with kind nMfcKind shown: SERIAL, with a base class only.
    BOOL WantsSchema(int nMfcKind) const;
    // OK, the schema controls and "&Message Map" as kind nMfcKind wants them.
    void ShowKindControls(int nMfcKind);
    // Checks or clears the typedef boxes, all but a forced "&Father".
    void SetTypedefChecks(int nCheck);
};

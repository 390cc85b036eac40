/*
 * Moves a ClassOptions record between its fields and the controls, and keeps OK, the schema
 * controls and the message map box in step with the chosen MFC kind. Each kind button's handler
 * passes its own kind to ShowKindControls, while editing the schema re-applies the OK rule alone.
 * OnInitDialog lets the base class fill the controls first and then forces those that need a base
 * class. No control edits m_options.m_bHasBaseClass, so the caller's value holds for the dialog's
 * whole run.
 */
#include "ui/CClassOptionsDlg.h"

#include "framework/gui/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "ui/CClassDlg.h"

namespace {

// The typedef boxes in the order of m_apTypedefBoxes, with the field each one edits.
struct TypedefBox {
    int nID;
    BOOL ClassOptions::*pField;
};

// Entries pair with m_apTypedefBoxes by index alone: DoDataExchange attaches box i to entry i's
// ID. Reordering one array without the other would attach a member to the wrong control, and the
// Father box must stay at index 0 because SetTypedefChecks skips it by position.
constexpr std::array<TypedefBox, 9> kTypedefBoxes = {{
    {IDC_LOCAL_FATHER, &ClassOptions::m_bLocalFather},
    {IDC_GLOBAL_CONST_PTR, &ClassOptions::m_bGlobalConstPtr},
    {IDC_GLOBAL_CONST_REF, &ClassOptions::m_bGlobalConstRef},
    {IDC_GLOBAL_PTR, &ClassOptions::m_bGlobalPtr},
    {IDC_GLOBAL_REF, &ClassOptions::m_bGlobalRef},
    {IDC_LOCAL_CONST_PTR, &ClassOptions::m_bLocalConstPtr},
    {IDC_LOCAL_CONST_REF, &ClassOptions::m_bLocalConstRef},
    {IDC_LOCAL_PTR, &ClassOptions::m_bLocalPtr},
    {IDC_LOCAL_REF, &ClassOptions::m_bLocalRef},
}};

}  // namespace

CClassOptionsDlg::CClassOptionsDlg(CClassDlg* pClassDlg)
    : CDialog(IDD_CLASS_OPTIONS, pClassDlg),
      m_pClassDlg(pClassDlg),
      m_apTypedefBoxes{&m_chkFather,        &m_chkGlobalConstPtr, &m_chkGlobalConstRef,
                       &m_chkGlobalPtr,     &m_chkGlobalRef,      &m_chkLocalConstPtr,
                       &m_chkLocalConstRef, &m_chkLocalPtr,       &m_chkLocalRef} {
    m_options.m_bHasBaseClass = FALSE;
}

void CClassOptionsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MESSAGE_MAP, m_chkMessageMap);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_SCHEMA, m_editSchema);
    DDX_Control(pDX, IDC_SCHEMA_LABEL, m_stSchemaLabel);
    DDX_Control(pDX, IDC_KIND_SERIAL, m_btnKindSerial);
    DDX_Control(pDX, IDC_KIND_DYNCREATE, m_btnKindDynCreate);
    DDX_Control(pDX, IDC_KIND_DYNAMIC, m_btnKindDynamic);
    DDX_Control(pDX, IDC_KIND_NONE, m_btnKindNone);
    for (size_t i = 0; i < kTypedefBoxes.size(); ++i) {
        DDX_Control(pDX, kTypedefBoxes[i].nID, *m_apTypedefBoxes[i]);
    }
    for (const TypedefBox& box : kTypedefBoxes) DDX_Check(pDX, box.nID, m_options.*box.pField);
    // The field receives the checked button's position in the radio group that starts at
    // IDC_KIND_NONE, counted from 0, so the kMfc constants must follow the order of that group.
    DDX_Radio(pDX, IDC_KIND_NONE, m_options.m_nMfcKind);
    DDX_Text(pDX, IDC_SCHEMA, m_options.m_strSchema);
    DDX_Check(pDX, IDC_MESSAGE_MAP, m_options.m_bMessageMap);
    DDX_Check(pDX, IDC_DEBUG_NEW, m_options.m_bDebugNew);
}

const MessageMap* CClassOptionsDlg::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_BN_CLICKED(IDC_TYPEDEFS_OFF, &CClassOptionsDlg::OnTypedefsOff),
        ON_BN_CLICKED(IDC_TYPEDEFS_ON, &CClassOptionsDlg::OnTypedefsOn),
        ON_BN_CLICKED(IDC_KIND_NONE, &CClassOptionsDlg::OnKindNone),
        ON_BN_CLICKED(IDC_KIND_DYNAMIC, &CClassOptionsDlg::OnKindDynamic),
        ON_BN_CLICKED(IDC_KIND_DYNCREATE, &CClassOptionsDlg::OnKindDynCreate),
        ON_BN_CLICKED(IDC_KIND_SERIAL, &CClassOptionsDlg::OnKindSerial),
        ON_EN_CHANGE(IDC_SCHEMA, &CClassOptionsDlg::OnChangeSchema),
        ON_BN_CLICKED(IDC_OPTIONS_MEMBERS, &CClassOptionsDlg::OnMembers),
    };
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

BOOL CClassOptionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_options.m_bHasBaseClass) {
        // Only the controls are forced; the transfer on OK stores what they show.
        m_chkFather.SetCheck(BST_UNCHECKED);
        m_chkFather.EnableWindow(FALSE);
        for (CButton* pKind :
             {&m_btnKindNone, &m_btnKindDynamic, &m_btnKindDynCreate, &m_btnKindSerial}) {
            // All four buttons are set, because the transfer may have checked another one: with
            // SERIAL passed in, checking None alone would leave two buttons of the group checked.
            pKind->SetCheck(pKind == &m_btnKindNone ? BST_CHECKED : BST_UNCHECKED);
            pKind->EnableWindow(FALSE);
        }
        if (CWnd* pGroup = GetDlgItem(IDC_MFC_GROUP)) pGroup->EnableWindow(FALSE);
    }
    // The kind as passed in, also when the buttons were just forced to None.
    ShowKindControls(m_options.m_nMfcKind);
    return TRUE;
}

BOOL CClassOptionsDlg::HasSchema() const { return m_editSchema.GetWindowTextLength() > 0; }

// Without a base class the kind is None, whatever the controls show.
BOOL CClassOptionsDlg::WantsSchema(int nMfcKind) const {
    return m_options.m_bHasBaseClass && nMfcKind == kMfcSerial;
}

void CClassOptionsDlg::ShowKindControls(int nMfcKind) {
    const BOOL bSerial = nMfcKind == kMfcSerial;
    // With a base class, SERIAL and an empty edit disable OK; kMfcDynamic enables it whatever the
    // edit holds. HasSchema reads the live edit because m_options.m_strSchema is only as recent as
    // the last transfer.
    m_btnOK.EnableWindow(!WantsSchema(nMfcKind) || HasSchema());
    m_stSchemaLabel.ShowWindow(bSerial ? SW_SHOW : SW_HIDE);
    m_editSchema.ShowWindow(bSerial ? SW_SHOW : SW_HIDE);
    m_chkMessageMap.ShowWindow(nMfcKind != kMfcNone ? SW_SHOW : SW_HIDE);
}

void CClassOptionsDlg::OnKindNone() { ShowKindControls(kMfcNone); }

void CClassOptionsDlg::OnKindDynamic() { ShowKindControls(kMfcDynamic); }

void CClassOptionsDlg::OnKindDynCreate() { ShowKindControls(kMfcDynCreate); }

void CClassOptionsDlg::OnKindSerial() { ShowKindControls(kMfcSerial); }

// The schema edit is shown for SERIAL only.
void CClassOptionsDlg::OnChangeSchema() {
    // SERIAL can therefore be assumed without reading the buttons. With a base class, deleting the
    // last character disables OK and typing one enables it again.
    m_btnOK.EnableWindow(!WantsSchema(kMfcSerial) || HasSchema());
}

void CClassOptionsDlg::SetTypedefChecks(int nCheck) {
    // Without a base class the loop starts at 1, so the forced Father box stays cleared while the
    // other eight change. Only the boxes are set here; m_options follows at the next saving
    // transfer.
    const size_t nFirst = m_options.m_bHasBaseClass ? 0 : 1;
    for (size_t i = nFirst; i < m_apTypedefBoxes.size(); ++i) {
        m_apTypedefBoxes[i]->SetCheck(nCheck);
    }
}

void CClassOptionsDlg::OnTypedefsOn() { SetTypedefChecks(BST_CHECKED); }

void CClassOptionsDlg::OnTypedefsOff() { SetTypedefChecks(BST_UNCHECKED); }

void CClassOptionsDlg::OnMembers() {
    // The members belong to the Create Class dialog's m_desc, not to m_options, so a member list
    // accepted there stays even when this dialog is cancelled afterwards.
    if (m_pClassDlg) m_pClassDlg->OnMembers();
}

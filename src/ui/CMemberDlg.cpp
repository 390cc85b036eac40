/*
 * Edits one data member in the inherited DataMember fields and proposes a name prefix while the
 * user has typed no name. The flag m_bAutoName links the handlers: ApplyNamePrefix sets it,
 * editing the name or Clear resets it, and ApplyOKRule keeps OK disabled while it is set. OnOK
 * looks for a duplicate name first, then asks about an empty initialiser, and closes only after
 * both.
 */
#include "ui/CMemberDlg.h"

#include "framework/gui/CDataExchange.h"
#include "model/CMembersList.h"
#include "model/NamingPrefix.h"
#include "resources/ResourceIds.h"

namespace {

BOOL IsReferenceKind(int nKind) { return nKind == kKindReference || nKind == kKindConstReference; }

}  // namespace

CMemberDlg::CMemberDlg(const DataMember& member, const CMembersList* pList, int nIndex, int nMode)
    : CDialog(IDD_MEMBER), DataMember(member), m_pList(pList), m_nIndex(nIndex), m_nMode(nMode) {
    // The handlers must not see the dialog's own transfers: a proposed name set by a
    // transfer is no edit of the user's.
    SetNotifyDuringTransfer(FALSE);
}

void CMemberDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONST, m_chkConst);
    DDX_Control(pDX, IDC_NAME, m_editName);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_TYPE, m_comboType);
    DDX_Control(pDX, IDC_PROTECTION, m_comboProtection);
    DDX_Control(pDX, IDC_KIND, m_comboKind);
    DDX_Control(pDX, IDC_INIT, m_editInit);
    DDX_Text(pDX, IDC_INIT, m_strInit);
    DDX_CBIndex(pDX, IDC_KIND, m_nKind);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_CBString(pDX, IDC_TYPE, m_strType);
    DDX_CBIndex(pDX, IDC_PROTECTION, m_nProtection);
    DDX_Check(pDX, IDC_CONST, m_bConst);
    DDX_Check(pDX, IDC_STATIC_FLAG, m_bStatic);
}

const MessageMap* CMemberDlg::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_CBN_SELCHANGE(IDC_KIND, &CMemberDlg::OnSelchangeKind),
        ON_EN_CHANGE(IDC_NAME, &CMemberDlg::OnChangeName),
        ON_CBN_SELCHANGE(IDC_TYPE, &CMemberDlg::OnSelchangeType),
        ON_CBN_EDITCHANGE(IDC_TYPE, &CMemberDlg::OnEditchangeType),
        ON_BN_CLICKED(IDC_CLEAR, &CMemberDlg::OnClear),
    };
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

BOOL CMemberDlg::OnInitDialog() {
    m_bAutoName = FALSE;
    CDialog::OnInitDialog();
    // A member that arrives with a name keeps it, and m_bAutoName stays FALSE, so OK is enabled at
    // once if there is also a type.
    if (m_strName.IsEmpty()) ApplyNamePrefix();
    ApplyOKRule();
    CString strCaption;
    // The mode is an offset: kModeAdd (0) loads IDS_MEMBER_CAPTION itself and kModeChange (1) the
    // ID after it, so the two captions must keep adjacent IDs.
    strCaption.LoadString(IDS_MEMBER_CAPTION + static_cast<UINT>(m_nMode));
    SetWindowText(strCaption);
    return TRUE;
}

void CMemberDlg::ApplyNamePrefix() {
    // Brings in the current name, type and kind. It must stay ahead of the early returns, because
    // OnSelchangeKind reads m_nKind after this call even when no prefix was applied.
    UpdateData(TRUE);
    if (!m_strName.IsEmpty() && !m_bAutoName) return;
    const std::optional<UINT> nPrefixID = NamingPrefixId(m_strType, m_nKind);
    if (!nPrefixID) return;
    if (!m_strName.LoadString(*nPrefixID)) {
        AfxMessageBox(IDS_CANNOT_LOAD_RESOURCE, MB_OK);
        m_strName.Empty();
    }
    m_bAutoName = TRUE;
    UpdateData(FALSE);
}

void CMemberDlg::ApplyOKRule() {
    m_btnOK.EnableWindow(!m_bAutoName && m_editName.GetWindowTextLength() > 0 &&
                         m_comboType.GetWindowTextLength() > 0);
}

void CMemberDlg::OnSelchangeKind() {
    ApplyNamePrefix();
    // A reference cannot be constant itself; the field follows the box at the next transfer.
    const BOOL bReference = IsReferenceKind(m_nKind);
    if (bReference) m_chkConst.SetCheck(BST_UNCHECKED);
    m_chkConst.EnableWindow(!bReference);
}

void CMemberDlg::OnChangeName() {
    m_bAutoName = FALSE;
    ApplyOKRule();
}

void CMemberDlg::OnSelchangeType() {
    const int nSelected = m_comboType.GetCurSel();
    if (nSelected == CB_ERR) return;
    m_comboType.GetLBText(nSelected, m_strType);
    // At a selection change the edit field can still show the old text. ApplyNamePrefix reads that
    // field back into m_strType, so without this line it could propose a prefix for the previous
    // type.
    m_comboType.SetWindowText(m_strType);
    ApplyNamePrefix();
}

void CMemberDlg::OnEditchangeType() { ApplyOKRule(); }

void CMemberDlg::OnClear() {
    // The cast assigns the record part alone; the window, list pointer, index and mode stay. The
    // transfer below raises no change notification, so OK has to be updated by hand.
    static_cast<DataMember&>(*this) = DataMember();
    m_bAutoName = FALSE;
    UpdateData(FALSE);
    ApplyOKRule();
}

void CMemberDlg::OnOK() {
    UpdateData(TRUE);
    if (IsDuplicateName()) {
        MessageBeep();
        AfxMessageBox(IDS_DUPLICATE_NAME, MB_OK);
        return;
    }
    if (m_strInit.IsEmpty() && AfxMessageBox(IDS_THINK_ABOUT_INIT, MB_YESNO) == IDYES) {
        GotoDlgCtrl(&m_editInit);
        return;
    }
    CDialog::OnOK();
}

BOOL CMemberDlg::IsDuplicateName() const {
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        // With m_nIndex -1 no entry is skipped; with 2 in a list of four, entries 0, 1 and 3 are
        // compared.
        if (i != m_nIndex && m_pList->GetAt(i).m_strName == m_strName) return TRUE;
    }
    return FALSE;
}

/*
 * Keeps an owner-drawn list box in step with m_list while the handlers add, delete, change and
 * copy members. GetSelectedMember and OnDrawItem turn a row's item data back into a member index.
 * FillList and InsertRow discard the column measurements, and the next member row drawn takes them
 * again. Handlers update m_list before the rows, since the row text is read from it.
 */
#include "ui/CMembersDlg.h"

#include <algorithm>

#include "framework/core/CMemoryException.h"
#include "framework/gui/CDC.h"
#include "framework/gui/CDataExchange.h"
#include "framework/gui/OwnerDrawItem.h"
#include "resources/ResourceIds.h"
#include "ui/CMemberDlg.h"

DataMember s_copiedMember;

namespace {

// Item data 0 never denotes a member: row data is the member's index + 1.
DWORD_PTR ItemDataOf(int nIndex) { return static_cast<DWORD_PTR>(nIndex) + 1; }

}  // namespace

CMembersDlg::CMembersDlg(const CMembersList& list, CWnd* pParentWnd)
    : CDialog(IDD_MEMBERS, pParentWnd), m_list(list) {}

void CMembersDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COPY, m_btnCopy);
    DDX_Control(pDX, IDC_PASTE, m_btnPaste);
    DDX_Control(pDX, IDC_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_CHANGE, m_btnChange);
    DDX_Control(pDX, IDC_MEMBERS_LIST, m_listMembers);
}

const MessageMap* CMembersDlg::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_BN_CLICKED(IDC_ADD, &CMembersDlg::OnAdd),
        ON_BN_CLICKED(IDC_DELETE, &CMembersDlg::OnDelete),
        ON_BN_CLICKED(IDC_CHANGE, &CMembersDlg::OnChange),
        ON_LBN_SELCHANGE(IDC_MEMBERS_LIST, &CMembersDlg::OnSelchangeList),
        ON_BN_CLICKED(IDC_COPY, &CMembersDlg::OnCopy),
        ON_BN_CLICKED(IDC_PASTE, &CMembersDlg::OnPaste),
        ON_LBN_DBLCLK(IDC_MEMBERS_LIST, &CMembersDlg::OnDblclkList),
    };
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

BOOL CMembersDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillList();
    SelectRow(0);
    UpdateButtons();
    CenterWindow();
    return TRUE;
}

int CMembersDlg::GetSelectedMember() const {
    const int nRow = m_listMembers.GetCurSel();
    if (nRow == LB_ERR) return -1;
    return static_cast<int>(m_listMembers.GetItemData(nRow)) - 1;
}

void CMembersDlg::FillList() {
    m_listMembers.ResetContent();
    m_columns.Forget();
    // After the last member is deleted no member row is drawn to set a new extent, so the old
    // scroll width has to be dropped here.
    m_listMembers.SetHorizontalExtent(0);
    for (int i = 0; i < m_list.GetSize(); ++i) InsertRow(-1, i);
}

void CMembersDlg::InsertRow(int nRow, int nIndex) {
    // The returned row is needed because -1 only asks for the end and is no row SetItemData could
    // use. LB_ERR and LB_ERRSPACE are both negative, so one test below catches either.
    nRow = m_listMembers.InsertString(nRow, m_list[nIndex].GetListLine());
    if (nRow < 0 || m_listMembers.SetItemData(nRow, ItemDataOf(nIndex)) == LB_ERR) {
        throw CMemoryException();
    }
    m_columns.Forget();
}

void CMembersDlg::OnDrawItem(int nIDCtl, const OwnerDrawItem& item) {
    const int nIndex = static_cast<int>(item.dwItemData) - 1;
    // A row whose item data is not set yet shows nothing until it is.
    if (nIDCtl != IDC_MEMBERS_LIST || nIndex < 0 || nIndex >= m_list.GetSize()) {
        CDialog::OnDrawItem(nIDCtl, item);
        return;
    }
    CDC& dc = *item.pDC;
    // Text widths depend on the device context, so measuring waits until a row is drawn; later
    // rows reuse the result until the list changes or the context no longer matches.
    if (!m_columns.IsMeasuredFor(dc)) {
        m_columns.Measure(m_list, dc);
        m_listMembers.SetHorizontalExtent(m_columns.Extent());
    }
    const CDC::FontMetrics metrics = dc.GetFontMetrics();
    // Centres the line in the row: with top 40, height 20, line spacing 16 and ascent 12 the
    // baseline is 40 + 2 + 12 = 54.
    const double dBaseline =
        item.rcItem.top + (item.rcItem.Height() - metrics.dLineSpacing) / 2 + metrics.dAscent;
    const DataMember::ListColumns columns = m_list[nIndex].GetListColumns();
    for (size_t c = 0; c < columns.size(); ++c) {
        const auto nColumn = static_cast<DataMember::ListColumn>(c);
        // An empty column still keeps its place, since each start comes from m_columns and not
        // from the text drawn before it.
        if (columns[c].IsEmpty()) continue;
        dc.TextOut(item.rcItem.left + m_columns.ColumnStart(nColumn), dBaseline, columns[c]);
    }
}

void CMembersDlg::SelectRow(int nRow) {
    // With three rows left, a request for row 3 becomes row 2; with none left the result is -1 and
    // nothing is selected.
    nRow = std::min(nRow, m_listMembers.GetCount() - 1);
    if (nRow >= 0) m_listMembers.SetCurSel(nRow);
}

void CMembersDlg::UpdateButtons() {
    // Paste is left out because it depends on an earlier Copy, not on the selection.
    const BOOL bSelected = m_listMembers.GetCount() > 0 && m_listMembers.GetCurSel() != LB_ERR;
    m_btnDelete.EnableWindow(bSelected);
    m_btnChange.EnableWindow(bSelected);
    m_btnCopy.EnableWindow(bSelected);
}

void CMembersDlg::OnSelchangeList() { UpdateButtons(); }

void CMembersDlg::OnAdd() { EditNewMember(DataMember()); }

void CMembersDlg::OnPaste() { EditNewMember(s_copiedMember); }

void CMembersDlg::EditNewMember(const DataMember& prototype) {
    CMemberDlg dlg(prototype, &m_list, -1, CMemberDlg::kModeAdd);
    if (dlg.DoModal() != IDOK) return;
    // The editor is itself a DataMember, so it is passed as the record. The list must grow first,
    // because InsertRow reads the new member's line from m_list.
    m_list.AddCopy(dlg);
    InsertRow(-1, m_list.GetSize() - 1);
    SelectRow(m_list.GetSize() - 1);
    UpdateButtons();
}

void CMembersDlg::OnDelete() {
    const int nIndex = GetSelectedMember();
    if (nIndex < 0) return;
    m_list.RemoveMember(nIndex);
    // Removing member 1 of four moves members 2 and 3 to indexes 1 and 2 while their rows still
    // hold data 3 and 4. Rebuilding renews the data, and the selection then falls on the member
    // that followed, or on the last one.
    FillList();
    SelectRow(nIndex);
    UpdateButtons();
}

void CMembersDlg::OnChange() {
    const int nIndex = GetSelectedMember();
    if (nIndex < 0) return;
    const int nRow = m_listMembers.GetCurSel();
    CMemberDlg dlg(m_list[nIndex], &m_list, nIndex, CMemberDlg::kModeChange);
    if (dlg.DoModal() == IDOK) m_list[nIndex] = dlg;
    // The row is written again whatever the answer, and stays selected.
    if (m_listMembers.DeleteString(static_cast<UINT>(nRow)) == LB_ERR) throw CMemoryException();
    InsertRow(nRow, nIndex);
    // Deleting the row dropped its selection. The member index serves as the row number because
    // row i shows member i.
    SelectRow(nIndex);
}

void CMembersDlg::OnDblclkList() { OnChange(); }

void CMembersDlg::OnCopy() {
    const int nIndex = GetSelectedMember();
    if (nIndex < 0) return;
    // This is a copy, so changing or deleting the member later does not alter what Paste offers.
    s_copiedMember = m_list[nIndex];
    m_btnPaste.EnableWindow(TRUE);
}

#pragma once

#include "framework/gui/CButton.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CListBox.h"
#include "model/CMembersList.h"
#include "ui/MemberColumnLayout.h"

// The Data Members dialog (template 109): adds, deletes, changes, copies and pastes the data
// members of the class, on a working copy of the caller's list that the caller takes from
// m_list after DoModal returned IDOK. Single members are edited in the member editor.
//
// Row i of the list box holds member i's list line as its text, and its item data is i + 1.
// The list is owner-drawn: each row shows the member's columns at the places that line them
// up over all rows (MemberColumnLayout). "&Delete!", "&Change..." and "C&opy" are enabled
// exactly while a row is selected; "&Paste..." starts disabled at every opening and is
// enabled by the first Copy.
//
// A list box that refuses a row raises CMemoryException from the handler.
class CMembersDlg : public CDialog {
public:
    CMembersDlg(const CMembersList& list, CWnd* pParentWnd);

    CButton m_btnCopy;
    CButton m_btnPaste;
    CButton m_btnDelete;
    CButton m_btnChange;
    CListBox m_listMembers;
    CMembersList m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    void OnDrawItem(int nIDCtl, const OwnerDrawItem& item) override;

    void OnAdd();
    void OnDelete();
    void OnChange();
    void OnSelchangeList();
    void OnCopy();
    void OnPaste();
    void OnDblclkList();

private:
    // The selected row's member index, or -1 when no row is selected.
    int GetSelectedMember() const;
    void FillList();
    // Inserts a row for member nIndex before row nRow (-1: at the end).
    void InsertRow(int nRow, int nIndex);
    // Selects row nRow, or the last row when there are fewer; nothing when the list is empty.
    void SelectRow(int nRow);
    void UpdateButtons();
    void EditNewMember(const DataMember& prototype);

    MemberColumnLayout m_columns;
};

// The member the last Copy took, which Paste offers; shared by every Data Members dialog for
// the life of the program. The program's own buffer, not the system clipboard.
extern DataMember s_copiedMember;

#pragma once

#include "framework/gui/CButton.h"
#include "framework/gui/CComboBox.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CEdit.h"
#include "model/DataMember.h"

class CMembersList;

// The member editor (template 110): one data member's name, type, kind, the Constant and
// Static flags, protection and initialiser. The record being edited is the dialog itself: the
// controls exchange their values with the inherited DataMember fields, which the caller takes
// after DoModal returned IDOK.
//
// While the name is empty or still the proposed one, choosing a type from the list or a kind
// proposes the beginning of the name (the naming prefix). OK stays disabled until the user has
// typed a name of their own and there is a type; it refuses a name another member of the list
// has, and asks once whether an empty initialiser is meant.
class CMemberDlg : public CDialog, public DataMember {
public:
    enum : int { kModeAdd = 0, kModeChange = 1 };

    // Starts from a copy of member. pList is the list the member belongs or will belong to,
    // read for the duplicate-name check; it must outlive the dialog. nIndex is the member's
    // index in it in change mode (its own name is then no duplicate), -1 in add mode. No
    // parent: the active window (the Data Members dialog) becomes the owner.
    CMemberDlg(const DataMember& member, const CMembersList* pList, int nIndex, int nMode);

    CButton m_chkConst;
    CEdit m_editName;
    CButton m_btnOK;
    CComboBox m_comboType;
    CComboBox m_comboProtection;
    CComboBox m_comboKind;
    CEdit m_editInit;

    const CMembersList* m_pList;
    // The name was last set by the naming prefix and the user has not edited it since.
    BOOL m_bAutoName = FALSE;
    int m_nIndex;
    int m_nMode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    const MessageMap* GetMessageMap() const override;

    void OnSelchangeKind();
    void OnChangeName();
    void OnSelchangeType();
    void OnEditchangeType();
    void OnClear();

private:
    void ApplyNamePrefix();
    // OK is enabled exactly when the name is the user's own and neither name nor type is
    // empty. Only initialisation, editing the name or the type's field, and Clear apply it.
    void ApplyOKRule();
    BOOL IsDuplicateName() const;
};

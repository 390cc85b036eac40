#pragma once

#include "framework/gui/CWnd.h"

// A combo box of a dialog: a drop-down list, or a drop-down with an editable field. Its
// window text is the field's text (for a drop-down list: the selected item's). Program calls
// raise no notification.
class CComboBox : public CWnd {
public:
    int GetCount() const;
    // The selected item's index, or CB_ERR when none is selected.
    int GetCurSel() const;
    // Selects item nSelect (-1 clears the selection); returns nSelect, or CB_ERR for -1 or an
    // index out of range, which leaves the selection as it was.
    int SetCurSel(int nSelect);
    // Copies item nIndex into rString and returns its length, or CB_ERR.
    int GetLBText(int nIndex, CString& rString) const;
    // Appends an item; returns its index, or CB_ERRSPACE when memory runs out.
    int AddString(const CString& strItem);
    void ResetContent();
    // The first item after nStartAfter (-1: from the first item), wrapping around, that
    // begins with strPrefix without regard to case; CB_ERR when none does.
    int FindString(int nStartAfter, const CString& strPrefix) const;
    // Selects the item FindString finds and returns its index; CB_ERR (and no change) when
    // there is none.
    int SelectString(int nStartAfter, const CString& strPrefix);
};

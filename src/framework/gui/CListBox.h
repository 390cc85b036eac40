#pragma once

#include "framework/gui/CWnd.h"

// An unsorted single-selection list box of a dialog. Rows carry a number each (item data,
// 0 for a new row) and a text, also when the list is owner-drawn (LBS_OWNERDRAWFIXED): the
// text is what GetText returns, typing a row's first letters finds and a screen reader reads;
// the dialog draws the row (CWnd::OnDrawItem), in rows of the list font's height. Program calls
// raise no notification. Failures are reported by the results LB_ERR and LB_ERRSPACE, which callers
// turn into exceptions where they must.
class CListBox : public CWnd {
public:
    int GetCount() const;
    // The selected row, or LB_ERR when none is selected.
    int GetCurSel() const;
    // Selects row nSelect; -1 clears the selection. Returns nSelect, or LB_ERR for -1 or a
    // row out of range (the selection is then cleared).
    int SetCurSel(int nSelect);
    // Appends a row; returns its index, or LB_ERRSPACE when memory runs out.
    int AddString(const CString& strItem);
    // Inserts a row before row nIndex (-1: at the end); returns its index, LB_ERR for an
    // index out of range, or LB_ERRSPACE.
    int InsertString(int nIndex, const CString& strItem);
    // Removes row nIndex; returns the number of rows left, or LB_ERR.
    int DeleteString(UINT nIndex);
    // Copies row nIndex into rString and returns its length, or LB_ERR.
    int GetText(int nIndex, CString& rString) const;
    // 0, or LB_ERR for a row out of range.
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    // The row's number, or LB_ERR (as DWORD_PTR) for a row out of range.
    DWORD_PTR GetItemData(int nIndex) const;
    void ResetContent();
    // How wide the rows of an owner-drawn list are, in pixels: the horizontal scroll bar
    // scrolls over this width. A list that draws its texts itself measures them instead.
    void SetHorizontalExtent(int cxExtent);
};

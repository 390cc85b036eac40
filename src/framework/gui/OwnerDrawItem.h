#pragma once

#include "framework/core/CRect.h"
#include "framework/gui/GuiTypes.h"

class CDC;

// One row of an owner-drawn list box (LBS_OWNERDRAWFIXED) to draw, as the list's dialog gets
// it in CWnd::OnDrawItem. The framework has filled the row with its background (the
// selection's colour when selected) and put the list's font and the matching text colour into
// pDC; the owner draws the row's texts. The framework draws the focus rectangle.
struct OwnerDrawItem {
    CDC* pDC;              // valid during the call only
    int nItemID;           // the row
    DWORD_PTR dwItemData;  // the row's item data
    CRect rcItem;          // the row in pDC's pixels; its left edge moves with the scroll bar
    BOOL bSelected;
};

/*
 * Runs a list box on a QListWidget, which holds all the state: the texts, the selection and, under
 * Qt::UserRole, a number for each row. The methods fetch the widget through List, and a missing
 * widget or a row that IsRow rejects ends the call early, mostly with LB_ERR. Program changes to
 * rows and selection block the widget's signals while they run, so that handlers connected to it
 * do not take them for the user's.
 */
#include <QListWidget>
#include <QSignalBlocker>
#include <new>

#include "framework/gui/CListBox.h"
#include "framework/gui/qt/OwnerDrawDelegate.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"

namespace {

QListWidget* List(const CWnd& wnd) { return qobject_cast<QListWidget*>(QtWidget(wnd)); }

// A null list has no rows, so callers need no null check of their own. With three rows, 0 to 2
// pass and 3 does not.
bool IsRow(const QListWidget* pList, int nIndex) {
    return pList && nIndex >= 0 && nIndex < pList->count();
}

}  // namespace

int CListBox::GetCount() const {
    const QListWidget* pList = List(*this);
    return pList ? pList->count() : 0;
}

int CListBox::GetCurSel() const {
    const QListWidget* pList = List(*this);
    if (!pList) return LB_ERR;
    // Asks for the selected rows, not the current one: clearSelection leaves Qt's current row in
    // place, and that must not count as a selection.
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    return selected.isEmpty() ? LB_ERR : pList->row(selected.first());
}

int CListBox::SetCurSel(int nSelect) {
    QListWidget* pList = List(*this);
    if (!pList) return LB_ERR;
    const QSignalBlocker programChange(pList);
    // Comes before the range check, so that an index such as -1 removes the selection, although
    // the call then returns LB_ERR.
    pList->clearSelection();
    if (!IsRow(pList, nSelect)) return LB_ERR;
    pList->setCurrentRow(nSelect, QItemSelectionModel::ClearAndSelect);
    return nSelect;
}

int CListBox::AddString(const CString& strItem) { return InsertString(-1, strItem); }

int CListBox::InsertString(int nIndex, const CString& strItem) {
    QListWidget* pList = List(*this);
    if (!pList) return LB_ERR;
    // With three rows, -1 and 3 both append as row 3, while 4 is refused.
    const int row = nIndex < 0 ? pList->count() : nIndex;
    if (row > pList->count()) return LB_ERR;
    const QSignalBlocker programChange(pList);
    try {
        auto* pItem = new QListWidgetItem(ToQString(strItem));
        pItem->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(0));
        pList->insertItem(row, pItem);
    } catch (const std::bad_alloc&) {
        return LB_ERRSPACE;
    }
    return row;
}

int CListBox::DeleteString(UINT nIndex) {
    QListWidget* pList = List(*this);
    const int row = static_cast<int>(nIndex);
    if (!IsRow(pList, row)) return LB_ERR;
    const QSignalBlocker programChange(pList);
    // Must be read before the item is deleted.
    const bool bWasSelected = pList->item(row)->isSelected();
    delete pList->takeItem(row);
    // Qt moves the selection to a neighbour; the platform leaves no row selected.
    if (bWasSelected) pList->clearSelection();
    return pList->count();
}

int CListBox::GetText(int nIndex, CString& rString) const {
    const QListWidget* pList = List(*this);
    if (!IsRow(pList, nIndex)) return LB_ERR;
    rString = ToCString(pList->item(nIndex)->text());
    return rString.GetLength();
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    QListWidget* pList = List(*this);
    if (!IsRow(pList, nIndex)) return LB_ERR;
    // The number is not shown: the view need not hear of it, which would make it lay out all
    // rows again for every number set while rows are being added.
    const QSignalBlocker unseen(pList->model());
    pList->item(nIndex)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(dwItemData));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const {
    const QListWidget* pList = List(*this);
    if (!IsRow(pList, nIndex)) return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(pList->item(nIndex)->data(Qt::UserRole).toULongLong());
}

void CListBox::ResetContent() {
    if (QListWidget* pList = List(*this)) {
        const QSignalBlocker programChange(pList);
        pList->clear();
    }
}

void CListBox::SetHorizontalExtent(int cxExtent) {
    QListWidget* pList = List(*this);
    if (auto* pRows = pList ? dynamic_cast<OwnerDrawDelegate*>(pList->itemDelegate()) : nullptr) {
        pRows->SetExtent(cxExtent);
    }
}

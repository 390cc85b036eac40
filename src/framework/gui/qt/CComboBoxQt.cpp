/*
 * Implements the combo box operations on a QComboBox, with the platform's result codes. Each call
 * fetches the widget anew and reports failure, or does nothing, when there is none. Changes made
 * here block the widget's signals, so that only the user's own changes are signalled.
 */
#include <QComboBox>
#include <QSignalBlocker>
#include <new>

#include "framework/gui/CComboBox.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"

namespace {

QComboBox* Combo(const CWnd& wnd) { return qobject_cast<QComboBox*>(QtWidget(wnd)); }

}  // namespace

int CComboBox::GetCount() const {
    const QComboBox* pCombo = Combo(*this);
    return pCombo ? pCombo->count() : 0;
}

int CComboBox::GetCurSel() const {
    const QComboBox* pCombo = Combo(*this);
    return pCombo && pCombo->currentIndex() >= 0 ? pCombo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
    QComboBox* pCombo = Combo(*this);
    if (!pCombo || nSelect < -1 || nSelect >= pCombo->count()) return CB_ERR;
    const QSignalBlocker programChange(pCombo);
    pCombo->setCurrentIndex(nSelect);
    // Passing -1 clears the selection and still returns CB_ERR, so that result alone does not mean
    // failure.
    return nSelect < 0 ? CB_ERR : nSelect;
}

int CComboBox::GetLBText(int nIndex, CString& rString) const {
    const QComboBox* pCombo = Combo(*this);
    if (!pCombo || nIndex < 0 || nIndex >= pCombo->count()) return CB_ERR;
    rString = ToCString(pCombo->itemText(nIndex));
    return rString.GetLength();
}

int CComboBox::AddString(const CString& strItem) {
    QComboBox* pCombo = Combo(*this);
    if (!pCombo) return CB_ERR;
    const QSignalBlocker programChange(pCombo);
    // Qt selects the first item put into an empty combo box; the platform selects nothing.
    const int selected = pCombo->currentIndex();
    try {
        pCombo->addItem(ToQString(strItem));
    } catch (const std::bad_alloc&) {
        return CB_ERRSPACE;
    }
    // Restores the earlier selection; in an empty box that is -1, which undoes Qt's choice.
    pCombo->setCurrentIndex(selected);
    return pCombo->count() - 1;
}

void CComboBox::ResetContent() {
    if (QComboBox* pCombo = Combo(*this)) {
        const QSignalBlocker programChange(pCombo);
        pCombo->clear();
    }
}

int CComboBox::FindString(int nStartAfter, const CString& strPrefix) const {
    const QComboBox* pCombo = Combo(*this);
    if (!pCombo || pCombo->count() == 0) return CB_ERR;
    const int count = pCombo->count();
    // The search starts after nStartAfter and wraps, so that row is tried last: with 5 items and
    // nStartAfter 3 the order is 4, 0, 1, 2, 3. An index out of range starts at 0.
    const int first = nStartAfter < 0 || nStartAfter >= count ? 0 : nStartAfter + 1;
    const QString prefix = ToQString(strPrefix);
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        // Case is ignored, and an empty prefix matches the first row tried.
        if (pCombo->itemText(index).startsWith(prefix, Qt::CaseInsensitive)) return index;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, const CString& strPrefix) {
    const int index = FindString(nStartAfter, strPrefix);
    // When nothing matches, the selection stays as it was.
    return index == CB_ERR ? CB_ERR : SetCurSel(index);
}

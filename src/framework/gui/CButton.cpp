/*
 * Reads and sets the check state through the Qt button behind the control; a widget that is no
 * QAbstractButton reads as unchecked and ignores SetCheck.
 */
#include "framework/gui/CButton.h"

#include <QAbstractButton>

int CButton::GetCheck() const {
    const auto* pButton = qobject_cast<const QAbstractButton*>(GetWidget());
    return pButton && pButton->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
    auto* pButton = qobject_cast<QAbstractButton*>(GetWidget());
    if (pButton && pButton->isCheckable()) pButton->setChecked(nCheck == BST_CHECKED);
}

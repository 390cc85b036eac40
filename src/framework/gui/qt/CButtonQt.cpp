/*
 * Maps check states to Qt's buttons; a missing or different widget reads as unchecked.
 */
#include <QAbstractButton>

#include "framework/gui/CButton.h"
#include "framework/gui/qt/QtNative.h"

int CButton::GetCheck() const {
    const auto* pButton = qobject_cast<const QAbstractButton*>(QtWidget(*this));
    return pButton && pButton->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
    auto* pButton = qobject_cast<QAbstractButton*>(QtWidget(*this));
    // Any value other than BST_CHECKED clears the check.
    if (pButton && pButton->isCheckable()) pButton->setChecked(nCheck == BST_CHECKED);
}

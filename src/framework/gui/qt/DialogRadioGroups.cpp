// The radio groups of a window's controls: a group runs from a control that starts a group
// (WS_GROUP) to the next one; its automatic radio buttons check one another out and take the
// arrow keys.
#include <QAbstractButton>
#include <algorithm>

#include "framework/gui/CButton.h"
#include "framework/gui/ControlObjects.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/qt/DialogControls.h"

std::vector<CButton*> DialogControls::RadioGroup(int nFirstID) const {
    return RadioGroupOf(m_items, nFirstID);
}

void DialogControls::MoveInRadioGroup(size_t nFrom, int nStep) {
    std::vector<QAbstractButton*> group;
    size_t nPosition = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.nGroup != m_items[nFrom].nGroup ||
            item.pControl->kind != ControlKind::AutoRadioButton || !item.pWidget) {
            continue;
        }
        if (i == nFrom) nPosition = group.size();
        group.push_back(static_cast<QAbstractButton*>(item.pWidget.data()));
    }
    const auto count = static_cast<int>(group.size());
    for (int step = 1; step < count; ++step) {
        const int next = ((static_cast<int>(nPosition) + nStep * step) % count + count) % count;
        QAbstractButton* pNext = group[static_cast<size_t>(next)];
        if (pNext->isEnabled() && pNext->isVisible()) {
            pNext->setFocus(Qt::TabFocusReason);
            pNext->click();
            return;
        }
    }
}

void DialogControls::CheckRadioInGroup(const Item& clicked) {
    for (const Item& item : m_items) {
        if (&item == &clicked || item.nGroup != clicked.nGroup || !item.pWidget) continue;
        if (item.pControl->kind == ControlKind::AutoRadioButton) {
            static_cast<QAbstractButton*>(item.pWidget.data())->setChecked(false);
        }
    }
}

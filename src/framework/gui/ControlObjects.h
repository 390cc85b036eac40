#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/gui/CButton.h"
#include "framework/gui/DialogTemplate.h"

// What both backends' dialog controls share about the objects that stand for a template's
// controls.

// The control object for a control of kind: CButton, CEdit, CComboBox, CListBox or CStatic.
std::unique_ptr<CWnd> CreateControlObject(ControlKind kind);

// The radio buttons of the group whose first control is nFirstID, in template order, from a
// window's items in template order: each has pControl (its DialogControl), pObject (its control
// object) and nGroup (the index of the group it belongs to; a group runs from a control with
// WS_GROUP to the next). Empty when nFirstID is not a radio button.
template <class Items>
std::vector<CButton*> RadioGroupOf(const Items& items, int nFirstID) {
    std::vector<CButton*> group;
    const auto first = std::find_if(items.begin(), items.end(), [nFirstID](const auto& item) {
        return item.pControl->nID == nFirstID;
    });
    if (first == items.end() || first->pControl->kind != ControlKind::AutoRadioButton) {
        return group;
    }
    for (auto it = first; it != items.end() && it->nGroup == first->nGroup; ++it) {
        if (it->pControl->kind == ControlKind::AutoRadioButton) {
            group.push_back(static_cast<CButton*>(it->pObject.get()));
        }
    }
    return group;
}

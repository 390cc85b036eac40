/*
 * Walks a template's controls and the dialog's child windows in step, and makes one control object
 * for each pair. The lookups then search that list in template order, so the pairing holds only
 * while the children stand in the order of the template.
 */
#include "framework/gui/win32/DialogControls.h"

#include <cstdlib>

#include "framework/gui/CComboBox.h"
#include "framework/gui/ControlObjects.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/win32/ResourceImages.h"
#include "framework/gui/win32/Win32Native.h"
#include "framework/gui/win32/WindowText.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {}  // namespace

DialogControls::DialogControls(const DialogTemplate& rTemplate, HWND hDialog, CWnd& owner) {
    size_t nGroup = 0;
    HWND hChild = GetWindow(hDialog, GW_CHILD);
    for (const DialogControl& control : rTemplate.controls) {
        // The first control is in group 0 with or without the flag. With the flag on controls 0, 3
        // and 5 of six, the groups are 0, 0, 0, 1, 1, 2.
        if ((control.nStyle & fw::kGroup) && !m_items.empty()) ++nGroup;
        std::unique_ptr<CWnd> pObject = CreateControlObject(control.kind);
        Win32Attach(*pObject, hChild);
        pObject->SetOwner(&owner);
        if (control.kind == ControlKind::Icon) {
            const UINT nIcon = static_cast<UINT>(std::atoi(control.pszText));
            SendMessageW(hChild, STM_SETICON, reinterpret_cast<WPARAM>(ResourceIcon(nIcon)), 0);
        }
        for (const char* pszItem : control.items) {
            // Only a combo box may have items in the template; the cast does not check it.
            static_cast<CComboBox&>(*pObject).AddString(pszItem);
        }
        m_items.push_back({&control, std::move(pObject), nGroup});
        hChild = hChild ? GetWindow(hChild, GW_HWNDNEXT) : nullptr;
    }
}

DialogControls::~DialogControls() {
    // The objects still exist here, as m_items is destroyed after this body.
    for (const Item& item : m_items) WindowText::Forget(HwndOf(*item.pObject));
}

CWnd* DialogControls::Find(int nID) const {
    for (const Item& item : m_items) {
        if (item.pControl->nID == nID) return item.pObject.get();
    }
    return nullptr;
}

std::vector<CButton*> DialogControls::RadioGroup(int nFirstID) const {
    return RadioGroupOf(m_items, nFirstID);
}

CWnd* DialogControls::FirstTabStop() const {
    for (const Item& item : m_items) {
        const HWND hControl = HwndOf(*item.pObject);
        // The control's own style bit is read because IsWindowVisible would be false for all
        // controls while the dialog itself is still hidden.
        const bool bShown = GetWindowLongW(hControl, GWL_STYLE) & WS_VISIBLE;
        if ((item.pControl->nStyle & fw::kTabStop) && bShown && IsWindowEnabled(hControl)) {
            return item.pObject.get();
        }
    }
    return nullptr;
}

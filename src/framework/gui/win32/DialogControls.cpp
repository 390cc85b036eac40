#include "framework/gui/win32/DialogControls.h"

#include <algorithm>
#include <cstdlib>

#include "framework/gui/CButton.h"
#include "framework/gui/CComboBox.h"
#include "framework/gui/CEdit.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/CStatic.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/win32/ResourceImages.h"
#include "framework/gui/win32/Win32Native.h"
#include "framework/gui/win32/WindowText.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

std::unique_ptr<CWnd> CreateObject(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
        case ControlKind::AutoCheckBox:
        case ControlKind::AutoRadioButton:
            return std::make_unique<CButton>();
        case ControlKind::Edit:
            return std::make_unique<CEdit>();
        case ControlKind::ComboBox:
            return std::make_unique<CComboBox>();
        case ControlKind::ListBox:
            return std::make_unique<CListBox>();
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::Icon:
            return std::make_unique<CStatic>();
    }
    return nullptr;
}

}  // namespace

DialogControls::DialogControls(const DialogTemplate& rTemplate, HWND hDialog, CWnd& owner) {
    size_t nGroup = 0;
    HWND hChild = GetWindow(hDialog, GW_CHILD);
    for (const DialogControl& control : rTemplate.controls) {
        if ((control.nStyle & fw::kGroup) && !m_items.empty()) ++nGroup;
        std::unique_ptr<CWnd> pObject = CreateObject(control.kind);
        Win32Attach(*pObject, hChild);
        pObject->SetOwner(&owner);
        if (control.kind == ControlKind::Icon) {
            const UINT nIcon = static_cast<UINT>(std::atoi(control.pszText));
            SendMessageW(hChild, STM_SETICON, reinterpret_cast<WPARAM>(ResourceIcon(nIcon)), 0);
        }
        for (const char* pszItem : control.items) {
            static_cast<CComboBox&>(*pObject).AddString(pszItem);
        }
        m_items.push_back({&control, std::move(pObject), nGroup});
        hChild = hChild ? GetWindow(hChild, GW_HWNDNEXT) : nullptr;
    }
}

DialogControls::~DialogControls() {
    for (const Item& item : m_items) WindowText::Forget(HwndOf(*item.pObject));
}

CWnd* DialogControls::Find(int nID) const {
    for (const Item& item : m_items) {
        if (item.pControl->nID == nID) return item.pObject.get();
    }
    return nullptr;
}

std::vector<CButton*> DialogControls::RadioGroup(int nFirstID) const {
    std::vector<CButton*> group;
    const auto first = std::find_if(m_items.begin(), m_items.end(), [nFirstID](const Item& item) {
        return item.pControl->nID == nFirstID;
    });
    if (first == m_items.end() || first->pControl->kind != ControlKind::AutoRadioButton) {
        return group;
    }
    for (auto it = first; it != m_items.end() && it->nGroup == first->nGroup; ++it) {
        if (it->pControl->kind == ControlKind::AutoRadioButton) {
            group.push_back(static_cast<CButton*>(it->pObject.get()));
        }
    }
    return group;
}

CWnd* DialogControls::FirstTabStop() const {
    for (const Item& item : m_items) {
        const HWND hControl = HwndOf(*item.pObject);
        const bool bShown = GetWindowLongW(hControl, GWL_STYLE) & WS_VISIBLE;
        if ((item.pControl->nStyle & fw::kTabStop) && bShown && IsWindowEnabled(hControl)) {
            return item.pObject.get();
        }
    }
    return nullptr;
}

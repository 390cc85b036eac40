#pragma once

#include <memory>
#include <vector>

#include "framework/gui/ControlSet.h"
#include "framework/gui/win32/Win32Handles.h"

class CWnd;
struct DialogControl;
struct DialogTemplate;

// The controls the dialog manager made for a window from its template, as the framework
// hands them out: one control object (CButton, CEdit, CComboBox, CListBox or CStatic) per
// control, in template order (which is the order of the window's children).
class DialogControls final : public ControlSet {
public:
    // hDialog's children, made from rTemplate, which must outlive this object.
    DialogControls(const DialogTemplate& rTemplate, HWND hDialog, CWnd& owner);
    ~DialogControls() override;

    CWnd* Find(int nID) const override;
    std::vector<CButton*> RadioGroup(int nFirstID) const override;
    CWnd* FirstTabStop() const override;

private:
    struct Item {
        const DialogControl* pControl;
        std::unique_ptr<CWnd> pObject;
        size_t nGroup;  // index of the group the control belongs to
    };

    std::vector<Item> m_items;
};

#pragma once

#include <vector>

class CButton;
class CWnd;

// The controls a window holds, as the window sees them. Whoever builds a window's controls
// (the backend's dialog controls, for CDialog and CFormView) knows their classes; CWnd only looks
// them up, so the window class does not depend on its own subclasses.
class ControlSet {
public:
    virtual ~ControlSet() = default;

    // The control object of control nID, or nullptr.
    virtual CWnd* Find(int nID) const = 0;

    // The radio buttons of the group whose first control is nFirstID, in template order.
    // Empty when nFirstID is not a radio button.
    virtual std::vector<CButton*> RadioGroup(int nFirstID) const = 0;

    // The first control, in tab order, that takes the focus now, or nullptr.
    virtual CWnd* FirstTabStop() const = 0;
};

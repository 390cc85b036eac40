#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "framework/gui/ControlSet.h"
#include "framework/gui/qt/DialogUnits.h"

class CButton;
class CWnd;
class DialogKeyboard;
class QWidget;
struct DialogControl;
struct DialogTemplate;

// The controls of one window built from a dialog template: their widgets, created as
// children of the window's widget at their template rectangles in template order (which is
// the tab order), and one control object per control (CButton, CEdit, CComboBox, CListBox or
// CStatic) that GetDlgItem hands out. User actions on the widgets become notifications to the
// window (CWnd::OnControlNotify), as the platform's controls send them.
class DialogControls final : public ControlSet {
public:
    // Builds rTemplate's controls as children of wnd's widget, sets the widget's font and
    // colours and resizes it to the template's size: what a dialog or form view hands to
    // CWnd::SetControls. rTemplate must outlive the controls, wnd and its widget too.
    static std::unique_ptr<DialogControls> Build(const DialogTemplate& rTemplate, CWnd& wnd);

    // pWindow and pWnd must outlive this object; rTemplate must outlive it too.
    DialogControls(const DialogTemplate& rTemplate, QWidget* pWindow, CWnd* pWnd);
    // Destroys the control widgets that still exist, so no notification outlives the window.
    ~DialogControls() override;

    const DialogTemplate& Template() const { return m_rTemplate; }
    const DialogUnits& Units() const { return m_units; }

    CWnd* Find(int nID) const override;
    // The group runs up to the next control that starts a group.
    std::vector<CButton*> RadioGroup(int nFirstID) const override;
    CWnd* FirstTabStop() const override;

private:
    struct Item {
        const DialogControl* pControl;
        QPointer<QWidget> pWidget;
        std::unique_ptr<CWnd> pObject;
        size_t nGroup;  // index of the group the control belongs to
    };

    void Build(QWidget* pWindow, CWnd* pWnd);
    void ConnectNotifications(size_t nIndex, CWnd* pWnd);
    // A text the template's width would clip gets the room up to the next control to its
    // right (or the dialog's edge): fonts differ in width, and a clipped label says nothing.
    // A text that does not fit even so takes a condensed cut of the font.
    void WidenClippedTexts();
    int RoomToTheRight(const Item& item) const;
    void LinkLabelsToBuddies();
    void SetTabOrder();
    // The control widgets that still exist, in tab order.
    std::vector<QWidget*> TabOrder() const;
    // The arrow keys on radio button nFrom: the previous (-1) or next (1) enabled button of
    // its group, wrapping around, takes the focus and is clicked.
    void MoveInRadioGroup(size_t nFrom, int nStep);
    // Clears the other radio buttons of pClicked's group, as an automatic radio button does.
    void CheckRadioInGroup(const Item& clicked);

    const DialogTemplate& m_rTemplate;
    DialogUnits m_units;
    std::vector<Item> m_items;
    std::unique_ptr<DialogKeyboard> m_pKeyboard;
};

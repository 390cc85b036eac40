#pragma once

#include <memory>

#include "framework/core/CString.h"
#include "framework/gui/CCmdTarget.h"

class CDataExchange;
class ControlSet;
struct OwnerDrawItem;

// A window: the program's side of one window of the window system (a Qt widget, or a Win32
// window). CWnd does not own its window unless a derived class says so (CDialog owns the
// window it builds); when the window is destroyed elsewhere, the CWnd simply has no window
// any more (IsWindow is FALSE and the operations do nothing).
//
// Every window has an owner (for controls: their dialog; for dialogs: the window they were
// created for). A command that a window does not handle goes to its owner, up the chain of
// owners; a main frame at the end of the chain handles the program's commands.
//
// A window built from a dialog template (CDialog, a form view) has the template's controls,
// reached by id through GetDlgItem and bound to control objects with DDX_Control. Their
// notifications go through this window's message map.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    // The backend's part of the object (framework/gui/qt/QtNative.h,
    // framework/gui/win32/Win32Native.h): the window it stands for there. Opaque elsewhere.
    struct Native;
    Native& GetNative() const { return *m_pNative; }

    BOOL IsWindow() const;
    // Makes this object stand for the window wnd stands for (not owned), as control objects
    // do; an object without a window stands for none.
    void Attach(const CWnd& wnd);

    CWnd* GetOwner() const { return m_pOwnerWnd; }
    // pOwner must outlive this window or be replaced before it goes.
    void SetOwner(CWnd* pOwner) { m_pOwnerWnd = pOwner; }
    // Controls: the dialog; other windows: the owner.
    CWnd* GetParent() const { return m_pOwnerWnd; }

    // Text of the window: caption, button or label text, edit contents, a combo box's field.
    // Multi-line edits show CR LF as line breaks and give their text back with CR LF.
    void SetWindowText(const CString& strText);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;  // in bytes

    // Both return whether the window was disabled (visible) before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL ShowWindow(int nCmdShow);  // SW_SHOW or SW_HIDE
    BOOL IsWindowEnabled() const;
    // TRUE when the window and all the windows it sits in are shown.
    BOOL IsWindowVisible() const;

    void SetFocus();
    // Centres a top-level window over pAlternateOwner, or else over its owner's window, or
    // else over the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    void BringWindowToTop();

    // The control nID of the template this window was built from, or nullptr.
    CWnd* GetDlgItem(int nID) const;

    // Data exchange between the controls and the fields named in DoDataExchange: into the
    // controls with FALSE, out of them with TRUE. Returns TRUE (no exchange can fail).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);
    // TRUE while UpdateData runs.
    BOOL IsInTransfer() const { return m_nTransferDepth > 0; }
    // By default a control's notification is handled also when a transfer into the controls
    // causes it (an edit whose text a transfer changes raises EN_CHANGE). A window that must
    // not see its own transfers calls this with FALSE: notifications raised while UpdateData
    // runs are then dropped.
    void SetNotifyDuringTransfer(BOOL bNotify) { m_bNotifyDuringTransfer = bNotify; }

    // Handles command nID as a menu item, key or button sends it: through this window's map,
    // else its owner's, up the chain. Returns FALSE when no window handled it.
    BOOL SendCommand(UINT nID);
    // A control's notification to this, its dialog: handled by the message map. A click
    // (BN_CLICKED) nobody here handles goes up the owner chain as a command when its id is a
    // command id (IsCommandID); any other control's click ends here, so it never reaches an
    // owner's handler that happens to use the same number.
    void OnControlNotify(int nID, UINT nCode);

    // Window messages of the program's own (ON_MESSAGE lines of the map). SendMessage runs
    // the handler now; PostMessage queues it for the event loop and returns FALSE when there
    // is no window to post to. A message still queued when the window or this object goes is
    // dropped.
    LRESULT SendMessage(UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0);

    // The close request (the close box). The default does nothing; dialogs cancel.
    virtual void OnClose();

    // Draws row item of this window's owner-drawn list box nIDCtl, when the list shows it.
    // The default draws nothing.
    virtual void OnDrawItem(int nIDCtl, const OwnerDrawItem& item);

protected:
    // Takes the window's controls, built by a dialog or form (DialogControls::Build); they go
    // with DestroyControls, the next SetControls or this object.
    void SetControls(std::unique_ptr<ControlSet> pControls);
    void DestroyControls();
    ControlSet* GetControls() const { return m_pControls.get(); }

private:
    friend void DDX_Radio(CDataExchange* pDX, int nIDC, int& rValue);

    std::unique_ptr<Native> m_pNative;
    CWnd* m_pOwnerWnd = nullptr;
    std::unique_ptr<ControlSet> m_pControls;
    int m_nTransferDepth = 0;
    BOOL m_bNotifyDuringTransfer = TRUE;
};

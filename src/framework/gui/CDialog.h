#pragma once

#include <functional>

#include "framework/core/MessageBoxService.h"
#include "framework/gui/CWnd.h"

struct DialogTemplate;

// A dialog built from a dialog template, run modally (DoModal) or modelessly (Create).
//
// The window exists from DoModal (or Create) until DoModal returns (or DestroyWindow, or the
// object's destruction); control objects bound with DDX_Control stand for its controls while
// it exists. Enter presses the default push button; Escape sends IDCANCEL; the close box calls
// OnClose, which sends IDCANCEL. IDOK and IDCANCEL go to OnOK and OnCancel unless a derived
// map binds them otherwise. Commands the dialog does not handle (a "Help" button's) go up
// the owner chain.
//
// A modal dialog blocks its owner chain only: windows outside it, such as a modeless help
// window, stay usable.
class CDialog : public CWnd {
public:
    // pParentWnd becomes the owner; nullptr means the active window: the innermost running
    // modal dialog, else the main window (SetMainWnd).
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // A dialog from a template that is not among the program's (tests, tools).
    explicit CDialog(const DialogTemplate& rTemplate, CWnd* pParentWnd = nullptr);
    // A dialog whose template Create names.
    CDialog();
    ~CDialog() override;

    // Builds the window, runs OnInitDialog, shows it and handles events until EndDialog;
    // returns EndDialog's result (IDOK, IDCANCEL or another one) and destroys the window.
    // -1 when the window cannot be built (no template).
    virtual INT_PTR DoModal();

    // Builds the window of template nIDTemplate modelessly, with pParentWnd as owner
    // (nullptr keeps the constructor's), runs OnInitDialog and shows the window when the
    // template is WS_VISIBLE. FALSE when a window exists already or there is no such
    // template. A modeless window is never blocked by modal dialogs, and stays above its
    // owner's window.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(const DialogTemplate& rTemplate, CWnd* pParentWnd = nullptr);

    // Ends a modal dialog with nResult; hides a modeless one.
    void EndDialog(int nResult);

    // Destroys the window, if any; the control objects then stand for nothing.
    BOOL DestroyWindow();

    // Moves the focus to control pWndCtrl as the Tab key would: an edit's text is selected.
    void GotoDlgCtrl(CWnd* pWndCtrl);

    // The template's number; 0 for dialogs without a template (the file dialog).
    UINT GetTemplateID() const;
    const DialogTemplate* GetTemplate() const { return m_pTemplate; }
    // TRUE while DoModal runs this dialog's event loop.
    BOOL IsModalRunning() const { return m_pModalLoop != nullptr; }

    void OnClose() override;

    // The window that ownerless dialogs take as owner when no modal dialog runs.
    static void SetMainWnd(CWnd* pMainWnd);
    static CWnd* GetMainWnd();

    // Test seam: hook runs for every dialog that becomes modal, from inside its event loop
    // just after it has been shown (nested dialogs included). Returns the previous hook.
    using ModalHook = std::function<void(CDialog&)>;
    static ModalHook TEST_SetModalHook(ModalHook hook);

protected:
    // The framework's initialisation: transfers the fields into the controls
    // (UpdateData(FALSE)). Return TRUE to let the framework focus the first tab stop; FALSE
    // when the dialog has set the focus itself.
    virtual BOOL OnInitDialog();
    // IDOK: transfers the controls into the fields and ends the dialog with IDOK.
    virtual void OnOK();
    // IDCANCEL: ends the dialog with IDCANCEL, without a transfer.
    virtual void OnCancel();

    const MessageMap* GetMessageMap() const override;

    // Creates the (hidden) window and makes this object stand for it; the default builds it
    // from the template (FALSE without one). pOwner is the window's owner, or nullptr.
    virtual BOOL CreateDialogWindow(CWnd* pOwner);

    // The owner DoModal will use; nullptr for the active window.
    void SetParentWnd(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    // What both backends' DoModal share: the window an ownerless dialog takes as owner (the
    // innermost running modal dialog, else the main window), the list of running modal
    // dialogs, and the test hook, run once the dialog is shown.
    static CWnd* ActiveWindow();
    void EnterModal();
    void LeaveModal();
    void RunModalHook();

private:
    // The backend's part (qt/CDialogQt.cpp, win32/CDialogWin32.cpp): the modal loop DoModal
    // runs, and the window built for DoModal and Create with pOwner as owner.
    struct ModalLoop;
    BOOL BuildWindow(CWnd* pOwner);

    const DialogTemplate* m_pTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    ModalLoop* m_pModalLoop = nullptr;  // DoModal's, while it runs
    BOOL m_bEnded = FALSE;
    int m_nModalResult = IDCANCEL;
};

#pragma once

#include <QIcon>
#include <map>
#include <memory>
#include <vector>

#include "framework/gui/CWnd.h"

class CCmdUI;
class CMDIChildWnd;
class CWinApp;
class FrameMenus;
class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
struct WINDOWPLACEMENT;

// The main window of a multiple-document program: menu bar, accelerator keys, control bars
// and the MDI area that holds the document frames (CMDIChildWnd), which it owns.
//
// Each command has one QAction (FrameMenus), shared by its menu items, toolbar button and keys;
// it sends the command through OnCmdMsg: to the active document frame (its view, then the view's
// document), then to the main frame's own map, then to the application. Which commands are
// enabled is decided in one place, OnIdleUpdateCmdUI, which the application runs whenever the
// event loop is about to wait.
//
// The menu bar of the resource set given to LoadFrame shows while no document frame is open;
// the document type's menu bar (SetDocumentMenu) while one is.
class CMDIFrameWnd : public CWnd {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // Builds the hidden main window from resource set nIDResource: title (the string),
    // icon, menu bar and accelerator table; then runs OnCreate. Returns FALSE when OnCreate
    // fails. app must outlive the frame.
    BOOL LoadFrame(UINT nIDResource, CWinApp& app);

    // The menu bar and icon of the document type, shown while a document frame is open.
    void SetDocumentMenu(UINT nIDResource);

    CWinApp* GetApp() const { return m_pApp; }
    QMainWindow* GetMainWindow() const;
    QMdiArea* GetMDIClient() const { return m_pMdiArea; }
    QIcon GetDocumentIcon() const { return m_documentIcon; }

    // The action that sends command nID, made on first use. Its status tip is the command's
    // prompt, string nID. REQUIRES: LoadFrame has run.
    QAction* GetCommandAction(UINT nID);

    // Registers pBar as the control bar toggled by command nID ("&Toolbar", "&Status Bar").
    void AddControlBar(UINT nID, QWidget* pBar);

    // Document frames.
    void AddChild(std::unique_ptr<CMDIChildWnd> pChild);
    void DestroyChild(CMDIChildWnd& child);
    std::vector<CMDIChildWnd*> GetChildren() const;  // in the order they were added
    CMDIChildWnd* MDIGetActive() const;
    void MDIMaximize(CMDIChildWnd& child);
    // The close box of a document frame: closes it when the document manager agrees.
    void OnCloseChild(CMDIChildWnd& child);
    // A document command (Save, Save As, Close) from a document frame, for the document
    // manager to run on the frame's document. FALSE for another command.
    BOOL OnDocumentCommand(CMDIChildWnd& child, UINT nID);

    // Placement of the main window; both return FALSE for a record of the wrong length.
    // The normal rectangle is the window's restored client rectangle, moved onto the nearest
    // screen when it lies off every screen.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* pPlacement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* pPlacement);
    // Paints the shown window and returns once the window system shows it where it stands.
    void UpdateWindow();

    // Brings the enabled and checked states of every command up to date.
    void OnIdleUpdateCmdUI();
    // Sets the window title: the program's name and the active document's title.
    void OnUpdateFrameTitle();

    BOOL OnCmdMsg(UINT nID, UINT nCode) override;

    // The framework's close handling: the application saves modified documents (the user
    // may cancel, and then nothing closes); then the documents close, the window hides and
    // the event loop ends.
    void OnClose() override;

protected:
    // Window creation: the MDI area. Returns 0, or -1 to make LoadFrame fail.
    virtual int OnCreate();

    const MessageMap* GetMessageMap() const override;

private:
    class MainWindow;

    void AddMDIKeys();
    void OnCloseActiveChild();
    void OnNextChild();
    void OnPreviousChild();
    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    int ArrangeIconicWindows();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnBarCheck(UINT nID);

    void ShowMenuBar(const std::vector<QMenu*>& menus);
    void OnMDIActivate();
    void UpdateCommand(UINT nID, QAction* pAction);

    CWinApp* m_pApp = nullptr;
    MainWindow* m_pMainWindow = nullptr;  // owned (deleted with the frame)
    QMdiArea* m_pMdiArea = nullptr;       // owned by the main window
    QIcon m_documentIcon;
    CString m_strTitle;
    std::unique_ptr<FrameMenus> m_pMenus;
    std::map<UINT, QWidget*> m_controlBars;
    std::vector<QMenu*> m_frameMenus;     // shown without a document frame
    std::vector<QMenu*> m_documentMenus;  // shown with one
    std::vector<std::unique_ptr<CMDIChildWnd>> m_children;
};

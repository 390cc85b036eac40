#pragma once

#include <memory>
#include <vector>

#include "framework/gui/CWnd.h"

class CMDIChildWnd;
class CWinApp;
struct WINDOWPLACEMENT;

// The main window of a multiple-document program: menu bar, accelerator keys, control bars
// and the MDI area that holds the document frames (CMDIChildWnd), which it owns.
//
// A command, from a menu item, a toolbar button or a key, goes through OnCmdMsg: to the active
// document frame (its view, then the view's document), then to the main frame's own map, then
// to the application. Which commands are enabled is decided in one place, IsCommandEnabled,
// which OnIdleUpdateCmdUI applies whenever the event loop is about to wait.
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

    // The backend's part of the frame (framework/gui/qt/QtNative.h,
    // framework/gui/win32/Win32Native.h): its windows, menus and bars there.
    struct FrameNative;
    FrameNative& GetFrameNative() const { return *m_pFrameNative; }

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

    // Whether command nID is enabled now: as the active view decides, else disabled for the
    // commands that want a document frame and for those no window handles.
    BOOL IsCommandEnabled(UINT nID) const;
    // Brings the enabled and checked states of every command up to date.
    void OnIdleUpdateCmdUI();
    // Sets the window title: the program's name and the active document's title.
    void OnUpdateFrameTitle();
    // A document frame became active, or none is: the menu bar, the title and the commands.
    void OnMDIActivate();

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
    // The MDI keys (Ctrl+F4, Ctrl+F6 and the others), which the Qt backend gives the frame;
    // the system's MDI client has its own.
    void OnCloseActiveChild();
    void OnNextChild();
    void OnPreviousChild();
    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnBarCheck(UINT nID);

    CWinApp* m_pApp = nullptr;
    std::unique_ptr<FrameNative> m_pFrameNative;
    CString m_strTitle;
    std::vector<std::unique_ptr<CMDIChildWnd>> m_children;
};

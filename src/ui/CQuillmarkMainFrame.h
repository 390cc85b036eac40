#pragma once

#include <memory>

#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CStatusBar.h"
#include "framework/gui/CToolBar.h"

class CLittleHelpDlg;

// The program's main window: toolbar (New, Open, Save, Help), status bar with "CAP" and
// "NUM", the help window, and the main-window rectangle kept in the profile.
class CQuillmarkMainFrame : public CMDIFrameWnd {
public:
    CQuillmarkMainFrame();
    ~CQuillmarkMainFrame() override;  // deletes a help window still open

    // Writes the normal rectangle to section "window" ("lft", "rgt", "top", "btm"), then
    // runs the framework's close handling, which may be cancelled: the rectangle is written
    // either way.
    void OnClose() override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    std::unique_ptr<CLittleHelpDlg> m_pHelpDlg;  // the open help window, or none

protected:
    int OnCreate() override;
    const MessageMap* GetMessageMap() const override;

    // ID_USAGE: shows the help window, or raises the one that is open.
    void OnUsage();
    // WM_HELPDLG_CLOSED: deletes the help window, if there still is one. Returns lParam.
    LRESULT OnHelpDlgClosed(WPARAM wParam, LPARAM lParam);
};

#pragma once

#include <map>
#include <span>
#include <vector>

#include "framework/core/Types.h"

class CMDIFrameWnd;
class QAction;
class QMainWindow;
class QMenu;
struct AcceleratorResource;
struct MenuResource;

// The main frame's commands as Qt actions, and its menu bars built from menu resources.
//
// Each command has one QAction, shared by its menu items, toolbar button and keys; triggering
// it sends the command to the frame (CMDIFrameWnd::OnCmdMsg). A menu, when it opens, has the
// frame bring every command's state up to date, and the File and Window menus show the
// recent files and the document frames.
class FrameMenus {
public:
    // frame and pWindow (the parent of every action and menu) must outlive this object.
    FrameMenus(CMDIFrameWnd& frame, QMainWindow* pWindow);

    // The action that sends command nID, made on first use. Its status tip is the command's
    // prompt, string nID.
    QAction* GetCommandAction(UINT nID);
    const std::map<UINT, QAction*>& Actions() const { return m_actions; }

    // The drop-down menus of menu bar menu, in order.
    std::vector<QMenu*> BuildMenuBar(const MenuResource& menu);
    // Gives the keys of an accelerator table to their commands' actions; they work whichever
    // menu bar shows.
    void AddKeys(std::span<const AcceleratorResource> keys);

private:
    void SendFromMenu(UINT nID);
    void FillRecentFiles(QMenu* pFileMenu, QAction* pPlaceholder);
    void FillWindowList(QMenu* pWindowMenu);

    CMDIFrameWnd& m_frame;
    QMainWindow* m_pWindow;
    std::map<UINT, QAction*> m_actions;  // owned by the window
};

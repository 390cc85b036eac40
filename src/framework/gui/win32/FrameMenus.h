#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/Types.h"
#include "framework/gui/win32/Win32Handles.h"

class CMDIFrameWnd;
struct AcceleratorResource;
struct MenuResource;

// The main frame's menu bars, built from menu resources, and its keys, from an accelerator
// table. Each menu, when it opens, shows every command's state as the frame decides it, and
// the File menu the recent files; the MDI client lists the document frames in the Window menu.
// A key sends its command only while the command is enabled, so that the keys of commands no
// window handles reach the focused control.
class FrameMenus {
public:
    // frame must outlive this object.
    explicit FrameMenus(CMDIFrameWnd& frame);
    ~FrameMenus();
    FrameMenus(const FrameMenus&) = delete;
    FrameMenus& operator=(const FrameMenus&) = delete;

    // The menu bar of menu and its Window menu (nullptr without one); owned by this object.
    HMENU BuildMenuBar(const MenuResource& menu, HMENU* phWindowMenu);

    void AddKeys(std::span<const AcceleratorResource> keys);
    // A key message for the frame: TRUE when it sent a command.
    BOOL TranslateKey(const MSG& msg);

    // WM_INITMENUPOPUP: the states of hPopup's items, and its recent files.
    void OnInitMenuPopup(HMENU hPopup);

private:
    struct Key {
        UINT nVirtualKey;
        bool bCtrl;
        bool bShift;
        bool bAlt;
        UINT nID;
    };

    void FillRecentFiles(HMENU hPopup);

    CMDIFrameWnd& m_frame;
    std::vector<HMENU> m_menuBars;
    std::vector<Key> m_keys;
    std::wstring m_placeholder;  // "Recent File", as the menu resource has it
};

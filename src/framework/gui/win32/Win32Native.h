#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CWnd.h"
#include "framework/gui/win32/Win32Handles.h"

class FrameMenus;

// What a window object holds in the Win32 backend: the window it stands for. The system's
// windows are reached by handle; IsWindow asks the system whether the handle still names one.
struct CWnd::Native {
    HWND hWnd = nullptr;
};

inline HWND HwndOf(const CWnd& wnd) { return wnd.GetNative().hWnd; }
inline void Win32Attach(CWnd& wnd, HWND hWnd) { wnd.GetNative().hWnd = hWnd; }

// The object a window of the framework's own classes (frames, dialogs, forms) stands for.
CWnd* WindowObjectOf(HWND hWnd);
void SetWindowObject(HWND hWnd, CWnd* pWnd);

// What a main frame holds in the Win32 backend: the MDI client, the menu bars and keys
// (FrameMenus), and the control bars with the commands that toggle them.
struct CMDIFrameWnd::FrameNative {
    FrameNative();
    ~FrameNative();

    HWND hMdiClient = nullptr;
    HICON hFrameIcon = nullptr;
    HICON hDocumentIcon = nullptr;
    std::unique_ptr<FrameMenus> pMenus;
    HMENU hFrameMenu = nullptr;  // shown without a document frame
    HMENU hFrameWindowMenu = nullptr;
    HMENU hDocumentMenu = nullptr;  // shown with one
    HMENU hDocumentWindowMenu = nullptr;
    std::map<UINT, HWND> controlBars;
    std::vector<std::function<void()>> idleWork;    // the bars' own, on every idle
    std::vector<std::function<void()>> layoutWork;  // the bars' own, once they are laid out
    HWND hLastFocus = nullptr;  // the control that had the focus when the frame was left
    std::wstring title;         // the title last given to the window
};

// The main frame's MDI client window.
inline HWND MdiClientOf(const CMDIFrameWnd& frame) { return frame.GetFrameNative().hMdiClient; }

// Registers hBar as the control bar toggled by command nID; the frame lays it out along its
// top edge (the toolbar's command) or bottom edge, once LoadFrame has made the bars and on
// every resize after, runs idleWork whenever it is idle and layoutWork after each layout.
void AddControlBar(const CMDIFrameWnd& frame, UINT nID, HWND hBar, std::function<void()> idleWork,
                   std::function<void()> layoutWork = {});

// Lays the frame's bars and MDI client out in its client area.
void RecalcLayout(const CMDIFrameWnd& frame);

// Shows strText in the message pane of the frame's status bar.
void SetMessageText(const CMDIFrameWnd& frame, const CString& strText);

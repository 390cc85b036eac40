// The yardstick for quillmark.exe's start-up: a minimal Win32 MDI program, a frame window with
// a menu bar (File, and the Window menu that lists the MDI frames) and the system's MDI client
// holding one maximised child with an edit box, with the same manifest, reporting when its
// message loop first goes idle exactly as quillmark.exe does (framework/gui/IdleReport.h).
// With --frame-only it opens no child: the frame, its menu and the empty MDI client alone.
#include <cstdlib>
#include <cwchar>
#include <initializer_list>

#include "framework/gui/IdleReport.h"
#include "framework/gui/win32/IdleReportWin32.h"

// Last: its macros would stand in for the framework's names.
#include <windows.h>

namespace {

constexpr UINT kFirstChildId = 0xFF00;

HWND g_hClient = nullptr;

LRESULT CALLBACK FrameProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_DESTROY) PostQuitMessage(0);
    return DefFrameProcW(hWnd, g_hClient, nMessage, wParam, lParam);
}

LRESULT CALLBACK ChildProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_CREATE) {
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 400, 300, hWnd,
                        nullptr, nullptr, nullptr);
    }
    return DefMDIChildProcW(hWnd, nMessage, wParam, lParam);
}

void Register(const wchar_t* pszName, WNDPROC pProc) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = pProc;
    windowClass.lpszClassName = pszName;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    RegisterClassW(&windowClass);
}

// A menu of commands that nothing handles: the yardstick only shows them.
HMENU Popup(std::initializer_list<const wchar_t*> items) {
    HMENU hPopup = CreatePopupMenu();
    UINT nID = 1;
    for (const wchar_t* pszItem : items) AppendMenuW(hPopup, MF_STRING, nID++, pszItem);
    return hPopup;
}

bool FrameOnly() {
    for (int i = 1; i < __argc; ++i) {
        if (std::wcscmp(__wargv[i], L"--frame-only") == 0) return true;
    }
    return false;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int nCmdShow) {
    ReportFirstIdleWhenAsked();
    Register(L"MinimalFrame", FrameProc);
    Register(L"MinimalChild", ChildProc);
    const HMENU hMenu = CreateMenu();
    const HMENU hWindowMenu = Popup({L"&Cascade", L"&Tile"});
    AppendMenuW(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(Popup({L"&New", L"E&xit"})), L"&File");
    AppendMenuW(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hWindowMenu), L"&Window");
    const HWND hFrame = CreateWindowExW(0, L"MinimalFrame", L"Minimal MDI", WS_OVERLAPPEDWINDOW,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        nullptr, hMenu, nullptr, nullptr);
    CLIENTCREATESTRUCT client{hWindowMenu, kFirstChildId};
    g_hClient = CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hFrame,
                                nullptr, nullptr, &client);
    if (!FrameOnly()) {
        MDICREATESTRUCTW create{};
        create.szClass = L"MinimalChild";
        create.szTitle = L"Document";
        create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
        create.style = WS_MAXIMIZE;
        SendMessageW(g_hClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
    }
    ShowWindow(hFrame, nCmdShow);
    UpdateWindow(hFrame);
    MSG msg;
    for (;;) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            OnLoopAboutToWait();
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) return 0;
        if (!TranslateMDISysAccel(g_hClient, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

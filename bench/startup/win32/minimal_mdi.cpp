// The yardstick for quillmark.exe's start-up: a minimal Win32 program with a frame window, the
// system's MDI client and one maximised child holding an edit box, and the same manifest,
// reporting when its message loop first goes idle exactly as quillmark.exe does
// (framework/gui/IdleReport.h).
#include "framework/gui/IdleReport.h"
#include "framework/gui/win32/IdleReportWin32.h"

// Last: its macros would stand in for the framework's names.
#include <windows.h>

namespace {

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

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int nCmdShow) {
    ReportFirstIdleWhenAsked();
    Register(L"MinimalFrame", FrameProc);
    Register(L"MinimalChild", ChildProc);
    const HWND hFrame = CreateWindowExW(0, L"MinimalFrame", L"Minimal MDI", WS_OVERLAPPEDWINDOW,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        nullptr, nullptr, nullptr, nullptr);
    CLIENTCREATESTRUCT client{};
    g_hClient = CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hFrame,
                                nullptr, nullptr, &client);
    MDICREATESTRUCTW create{};
    create.szClass = L"MinimalChild";
    create.szTitle = L"Document";
    create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
    create.style = WS_MAXIMIZE;
    SendMessageW(g_hClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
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

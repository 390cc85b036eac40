// quillmark-screenshots.exe: renders every dialog template as the Win32 backend shows it under
// the system's dialog manager (dialog-<number>.bmp), the dialogs of the Create Class road as
// they open on a sample class and the Code Style dialog on a sample style, to look at them
// beside the Linux pictures.
// Usage: quillmark-screenshots.exe FOLDER (a Windows path; make screenshots-windows runs it
// under Wine's null display driver and converts the pictures to PNG).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../SampleClass.h"
#include "framework/core/windows/WideText.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/win32/MessageLoop.h"
#include "framework/gui/win32/Win32Native.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "ui/CClassDlg.h"
#include "ui/CClassOptionsDlg.h"
#include "ui/CCodeStyleDlg.h"
#include "ui/CMemberDlg.h"
#include "ui/CMembersDlg.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// The window, frame and caption included, as a 24-bit bitmap file.
bool SavePicture(HWND hWnd, const std::wstring& path) {
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    HDC hScreen = GetDC(nullptr);
    HDC hMemory = CreateCompatibleDC(hScreen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = cx;
    info.bmiHeader.biHeight = cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hScreen, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    const HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
    // What the window shows, frame and controls, as the system has drawn it.
    HDC hWindow = GetWindowDC(hWnd);
    BitBlt(hMemory, 0, 0, cx, cy, hWindow, 0, 0, SRCCOPY);
    ReleaseDC(hWnd, hWindow);
    GdiFlush();
    const DWORD nRow = static_cast<DWORD>((cx * 3 + 3) & ~3);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + nRow * static_cast<DWORD>(cy);
    bool bSaved = false;
    if (FILE* pFile = _wfopen(path.c_str(), L"wb")) {
        bSaved =
            std::fwrite(&file, sizeof file, 1, pFile) == 1 &&
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, pFile) == 1 &&
            std::fwrite(pBits, nRow, static_cast<size_t>(cy), pFile) == static_cast<size_t>(cy);
        std::fclose(pFile);
    }
    SelectObject(hMemory, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hMemory);
    ReleaseDC(nullptr, hScreen);
    if (!bSaved) std::fprintf(stderr, "quillmark-screenshots: cannot write a picture\n");
    return bSaved;
}

// Builds the dialog modelessly (OnInitDialog runs as it does when it opens), shows it and
// saves its picture as NAME.bmp.
bool Picture(CDialog& dialog, const std::wstring& folder, const std::string& strName) {
    if (!dialog.Create(dialog.GetTemplateID())) return false;
    const HWND hWnd = HwndOf(dialog);
    ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    RedrawWindow(hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    MessageLoop::ProcessPending();
    return SavePicture(hWnd, folder + L"\\" + WideFromUtf8(strName) + L".bmp");
}

// A form template (a child window without caption) on a plain window of its own size.
bool FormPicture(const DialogTemplate& rTemplate, const std::wstring& folder) {
    CWnd host;
    Win32Attach(host, CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                      nullptr, nullptr));
    CDialog form;
    bool bSaved = false;
    if (form.Create(rTemplate, &host)) {
        RECT rc{};
        GetWindowRect(HwndOf(form), &rc);
        SetWindowPos(HwndOf(host), nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        ::ShowWindow(HwndOf(host), SW_SHOWNOACTIVATE);
        RedrawWindow(HwndOf(host), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        MessageLoop::ProcessPending();
        bSaved = SavePicture(HwndOf(host),
                             folder + L"\\dialog-" + std::to_wstring(rTemplate.nID) + L".bmp");
    }
    form.DestroyWindow();
    DestroyWindow(HwndOf(host));
    return bSaved;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillmark-screenshots FOLDER\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    CreateDirectoryW(folder.c_str(), nullptr);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    InstallProgramResources();

    bool bSaved = true;
    for (const DialogTemplate* pTemplate : DialogTemplates()) {
        if (pTemplate->nStyle & fw::kChild) {
            bSaved &= FormPicture(*pTemplate, folder);
            continue;
        }
        CDialog dialog(*pTemplate);
        bSaved &= Picture(dialog, folder, "dialog-" + std::to_string(pTemplate->nID));
    }

    // The dialogs of the Create Class road as they open, on CShape from CObject.
    const ClassDescription desc = SampleDescription();
    CClassDlg createClass(desc, nullptr);
    bSaved &= Picture(createClass, folder, "create-class");
    CClassOptionsDlg options(nullptr);
    options.m_options = desc.m_options;
    options.m_options.m_bHasBaseClass = TRUE;
    bSaved &= Picture(options, folder, "class-options");
    CMembersDlg members(desc.m_members, nullptr);
    bSaved &= Picture(members, folder, "data-members");
    CMembersDlg everyColumn(SampleMembersOfEveryColumn(), nullptr);
    bSaved &= Picture(everyColumn, folder, "data-members-protections");
    CMemberDlg member(DataMember(), &desc.m_members, -1, CMemberDlg::kModeAdd);
    bSaved &= Picture(member, folder, "member-editor");
    CCodeStyleDlg style;
    style.m_style = SampleStyle();
    bSaved &= Picture(style, folder, "code-style");
    return bSaved ? 0 : 1;
}

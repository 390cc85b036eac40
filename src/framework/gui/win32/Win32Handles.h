#pragma once

// The system's handle types that the backend's headers name, declared as <windows.h> declares
// them, so that those headers need not include it: <windows.h> comes last in a .cpp file
// (framework/gui/win32/Win32.h says why).
struct HDC__;
struct HFONT__;
struct HICON__;
struct HMENU__;
struct HWND__;
struct _IMAGELIST;
struct tagMSG;

using HDC = HDC__*;
using HFONT = HFONT__*;
using HGDIOBJ = void*;
using HICON = HICON__*;
using HIMAGELIST = _IMAGELIST*;
using HMENU = HMENU__*;
using HWND = HWND__*;
using MSG = tagMSG;

#pragma once

#include <functional>

#include "framework/core/Types.h"
#include "framework/gui/win32/Win32Handles.h"

class CWnd;
struct DialogTemplate;

// A window the dialog manager builds from a dialog template, standing for wnd: a dialog, or a
// form inside another window. Its controls' notifications go to wnd (CWnd::OnControlNotify)
// as the framework's codes, with the program's own changes of a multi-line edit or a combo
// box's field dropped; its close box to wnd.OnClose, the program's messages to wnd's message
// map. onInit runs on WM_INITDIALOG, once wnd stands for the window; TRUE lets the dialog
// manager focus the first tab stop. The message loop gives the dialog manager the window's
// keys while it exists. Returns the hidden window (a form: shown), or nullptr.
HWND CreateTemplateWindow(const DialogTemplate& rTemplate, HWND hOwner, CWnd& wnd,
                          std::function<BOOL()> onInit);

// The Win32 backend's form view: the form, a child window the dialog manager builds from the
// template, in the document frame's window.
#include "framework/gui/CFormView.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/win32/DialogControls.h"
#include "framework/gui/win32/TemplateWindow.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

BOOL CFormView::Create(CMDIChildWnd& frame) {
    const DialogTemplate* pTemplate = FindDialogTemplate(m_nIDTemplate);
    if (!pTemplate || !frame.IsWindow()) return FALSE;
    const HWND hForm = CreateTemplateWindow(*pTemplate, HwndOf(frame), *this, [this, pTemplate] {
        SetControls(std::make_unique<DialogControls>(*pTemplate, HwndOf(*this), *this));
        return FALSE;  // the initial update gives the focus, without selecting a text
    });
    return hForm != nullptr;
}

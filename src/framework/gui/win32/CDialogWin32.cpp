// The Win32 backend's part of CDialog: a window the dialog manager builds from the template
// (CreateDialogIndirectParamW), and for DoModal a modal loop of the framework's own, as the
// system's DialogBox runs one: the owner's window disabled, the dialog manager's keys, the
// dialog's own end.
#include <cassert>

#include "framework/gui/CDialog.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/win32/DialogControls.h"
#include "framework/gui/win32/MessageLoop.h"
#include "framework/gui/win32/TemplateWindow.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

struct CDialog::ModalLoop {
    HWND hDisabledOwner = nullptr;  // the owner's window, disabled while the dialog runs
};

namespace {

// The program's icon, the main window's, for the dialog's task switcher entry and for a
// window manager that draws an icon on every title bar (under Wine it would draw Wine's).
// The caption of a modal frame shows none, as classic dialogs have none.
void TakeProgramIcon(HWND hDialog) {
    const CWnd* pMain = CDialog::GetMainWnd();
    if (!pMain || !pMain->IsWindow()) return;
    const LRESULT hIcon = SendMessageW(HwndOf(*pMain), WM_GETICON, ICON_BIG, 0);
    if (hIcon) SendMessageW(hDialog, WM_SETICON, ICON_BIG, hIcon);
}

HWND RootWindowOf(const CWnd* pWnd) {
    return pWnd && pWnd->IsWindow() ? GetAncestor(HwndOf(*pWnd), GA_ROOT) : nullptr;
}

}  // namespace

INT_PTR CDialog::DoModal() {
    assert(!IsWindow() && "the dialog runs already");
    SetOwner(m_pParentWnd ? m_pParentWnd : ActiveWindow());
    m_bEnded = FALSE;
    m_nModalResult = IDCANCEL;
    EnterModal();
    if (!BuildWindow(GetOwner())) {
        LeaveModal();
        return -1;
    }
    if (!m_bEnded) {
        ModalLoop modalLoop;
        const HWND hOwner = RootWindowOf(GetOwner());
        if (hOwner && ::IsWindowEnabled(hOwner)) {
            ::EnableWindow(hOwner, FALSE);
            modalLoop.hDisabledOwner = hOwner;
        }
        m_pModalLoop = &modalLoop;
        ::ShowWindow(HwndOf(*this), SW_SHOW);
        SetForegroundWindow(HwndOf(*this));
        MessageLoop::Run([this] { return m_bEnded != FALSE; }, [this] { RunModalHook(); });
        m_pModalLoop = nullptr;
        // The owner comes back before the dialog goes, so that it, not another program, is
        // activated next.
        if (modalLoop.hDisabledOwner) ::EnableWindow(modalLoop.hDisabledOwner, TRUE);
    }
    LeaveModal();
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(const DialogTemplate& rTemplate, CWnd* pParentWnd) {
    if (IsWindow()) return FALSE;
    m_pTemplate = &rTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    SetOwner(m_pParentWnd ? m_pParentWnd : GetMainWnd());
    m_bEnded = FALSE;
    // Owned by its owner's window, which keeps it above itself; a modal dialog disables only
    // the owner, so this window stays usable.
    if (!BuildWindow(GetOwner())) return FALSE;
    if ((rTemplate.nStyle & fw::kVisible) && IsWindow()) ::ShowWindow(HwndOf(*this), SW_SHOW);
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    if (IsWindow()) ::ShowWindow(HwndOf(*this), SW_HIDE);
}

BOOL CDialog::DestroyWindow() {
    if (!IsWindow()) return FALSE;
    const HWND hWnd = HwndOf(*this);
    DestroyControls();
    Win32Attach(*this, nullptr);
    ::DestroyWindow(hWnd);
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (IsWindow() && pWndCtrl && pWndCtrl->IsWindow()) {
        SendMessageW(HwndOf(*this), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(HwndOf(*pWndCtrl)),
                     TRUE);
    }
}

BOOL CDialog::CreateDialogWindow(CWnd* pOwner) {
    if (!m_pTemplate) return FALSE;
    const HWND hWnd = CreateTemplateWindow(*m_pTemplate, RootWindowOf(pOwner), *this, [this] {
        SetControls(std::make_unique<DialogControls>(*m_pTemplate, HwndOf(*this), *this));
        return OnInitDialog();
    });
    if (hWnd) TakeProgramIcon(hWnd);
    return hWnd != nullptr;
}

BOOL CDialog::BuildWindow(CWnd* pOwner) { return CreateDialogWindow(pOwner); }

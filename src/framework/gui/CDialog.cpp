// The part of CDialog that is the same on every backend; the window, the modal loop and the
// focus are the backend's (qt/CDialogQt.cpp, win32/CDialogWin32.cpp).
#include "framework/gui/CDialog.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "framework/gui/GuardedCall.h"
#include "framework/gui/ResourceTables.h"

namespace {

CWnd* g_pMainWnd = nullptr;
CDialog::ModalHook g_modalHook;
// A stack: nested dialogs are added at the back, and the last one is the owner that ActiveWindow
// offers.
std::vector<CDialog*> g_modalDialogs;  // running modal dialogs, innermost last

}  // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pTemplate(FindDialogTemplate(nIDTemplate)), m_pParentWnd(pParentWnd) {
    assert(m_pTemplate && "no dialog template has this number");
}

CDialog::CDialog(const DialogTemplate& rTemplate, CWnd* pParentWnd)
    : m_pTemplate(&rTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() { DestroyWindow(); }

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    const DialogTemplate* pTemplate = FindDialogTemplate(nIDTemplate);
    return pTemplate ? Create(*pTemplate, pParentWnd) : FALSE;
}

UINT CDialog::GetTemplateID() const { return m_pTemplate ? m_pTemplate->nID : 0; }

// Sent as a command instead of calling OnCancel, so that a derived map's own IDCANCEL line takes
// effect.
void CDialog::OnClose() { SendCommand(IDCANCEL); }

void CDialog::SetMainWnd(CWnd* pMainWnd) { g_pMainWnd = pMainWnd; }

CWnd* CDialog::GetMainWnd() { return g_pMainWnd; }

CDialog::ModalHook CDialog::TEST_SetModalHook(ModalHook hook) {
    // After the swap the parameter holds the previous hook, which the caller can pass back later
    // to restore it.
    std::swap(hook, g_modalHook);
    return hook;
}

// UpdateData's result doubles as the answer to whether the framework sets the focus.
BOOL CDialog::OnInitDialog() { return UpdateData(FALSE); }

void CDialog::OnOK() {
    // A failed transfer leaves the dialog open.
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

const MessageMap* CDialog::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(IDOK, &CDialog::OnOK),
        ON_COMMAND(IDCANCEL, &CDialog::OnCancel),
    };
    // The qualified call fetches the base's map; a virtual call would come back to the override.
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

CWnd* CDialog::ActiveWindow() {
    return g_modalDialogs.empty() ? g_pMainWnd : g_modalDialogs.back();
}

void CDialog::EnterModal() { g_modalDialogs.push_back(this); }

void CDialog::LeaveModal() {
    // Finds the dialog by its pointer, wherever it stands in the list. EnterModal must have run
    // before, since erasing the end position is undefined.
    g_modalDialogs.erase(std::find(g_modalDialogs.begin(), g_modalDialogs.end(), this));
}

void CDialog::RunModalHook() {
    if (!g_modalHook) return;
    ModalHook hook = g_modalHook;  // the hook may replace itself
    GuardedCall([&] { hook(*this); });
}

// The part of CMDIFrameWnd that is the same on every backend: the document frames, the routing
// of commands and the decision which are enabled. The windows, menus and bars are the
// backend's (qt/CMDIFrameWndQt.cpp, win32/CMDIFrameWndWin32.cpp).
#include "framework/gui/CMDIFrameWnd.h"

#include <algorithm>
#include <iterator>

#include "framework/gui/CCmdUI.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CView.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"

namespace {

// Commands that act on the active document frame: without one they are disabled.
constexpr UINT kDocumentCommands[] = {
    ID_FILE_CLOSE, ID_FILE_SAVE,      ID_FILE_SAVE_AS,   ID_FILE_PRINT,
    ID_WINDOW_NEW, ID_WINDOW_ARRANGE, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ,
};

// Commands that have keys but no handler anywhere: always disabled, so their keys reach the
// focused control (an edit box copies, cuts, pastes and undoes on its own).
constexpr UINT kUnhandledCommands[] = {
    ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_PREV_PANE,
};

template <size_t N>
bool Contains(const UINT (&ids)[N], UINT nID) {
    return std::find(std::begin(ids), std::end(ids), nID) != std::end(ids);
}

}  // namespace

void CMDIFrameWnd::AddChild(std::unique_ptr<CMDIChildWnd> pChild) {
    m_children.push_back(std::move(pChild));
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildren() const {
    std::vector<CMDIChildWnd*> children;
    for (const auto& pChild : m_children) children.push_back(pChild.get());
    return children;
}

void CMDIFrameWnd::OnCloseChild(CMDIChildWnd& child) {
    if (m_pApp) m_pApp->GetDocManager().OnCloseFrame(child);
}

BOOL CMDIFrameWnd::OnDocumentCommand(CMDIChildWnd& child, UINT nID) {
    CDocument* pDocument = child.GetActiveDocument();
    return m_pApp && pDocument && m_pApp->GetDocManager().OnDocumentCommand(*pDocument, nID);
}

BOOL CMDIFrameWnd::IsCommandEnabled(UINT nID) const {
    CCmdUI state(nID);
    const CMDIChildWnd* pActive = MDIGetActive();
    if (pActive && pActive->GetActiveView()) pActive->GetActiveView()->OnUpdateCmdUI(&state);
    if (!state.IsDecided()) {
        state.Enable(!Contains(kUnhandledCommands, nID) &&
                     (pActive || !Contains(kDocumentCommands, nID)));
    }
    return state.IsEnabled();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, UINT nCode) {
    if (CMDIChildWnd* pActive = MDIGetActive(); pActive && pActive->OnCmdMsg(nID, nCode)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode)) return TRUE;
    return m_pApp && m_pApp->OnCmdMsg(nID, nCode);
}

const MessageMap* CMDIFrameWnd::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew),
        ON_COMMAND(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade),
        ON_COMMAND(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTile),
        ON_COMMAND(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange),
        ON_COMMAND(ID_VIEW_TOOLBAR, &CMDIFrameWnd::OnViewToolbar),
        ON_COMMAND(ID_VIEW_STATUS_BAR, &CMDIFrameWnd::OnViewStatusBar),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

void CMDIFrameWnd::OnWindowNew() {
    if (CMDIChildWnd* pActive = MDIGetActive(); pActive && m_pApp) {
        m_pApp->GetDocManager().OnWindowNew(*pActive);
    }
}

void CMDIFrameWnd::OnViewToolbar() { OnBarCheck(ID_VIEW_TOOLBAR); }

void CMDIFrameWnd::OnViewStatusBar() { OnBarCheck(ID_VIEW_STATUS_BAR); }

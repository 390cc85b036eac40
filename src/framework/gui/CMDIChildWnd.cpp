// The part of CMDIChildWnd that is the same on every backend: commands and closing. The window
// is the backend's (qt/CMDIChildWndQt.cpp, win32/CMDIChildWndWin32.cpp).
#include "framework/gui/CMDIChildWnd.h"

#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CView.h"

CDocument* CMDIChildWnd::GetActiveDocument() const {
    return m_pView ? m_pView->GetDocument() : nullptr;
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, UINT nCode) {
    if (m_pView && m_pView->OnCmdMsg(nID, nCode)) return TRUE;
    if (nCode == BN_CLICKED && m_pMainFrame && m_pMainFrame->OnDocumentCommand(*this, nID)) {
        return TRUE;
    }
    return CWnd::OnCmdMsg(nID, nCode);
}

void CMDIChildWnd::OnClose() {
    if (m_pMainFrame) m_pMainFrame->OnCloseChild(*this);
}

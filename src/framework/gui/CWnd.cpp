// The part of CWnd that is the same on every backend: controls, data exchange and the routing
// of commands and notifications. The window itself is the backend's (qt/CWndQt.cpp,
// win32/CWndWin32.cpp).
#include "framework/gui/CWnd.h"

#include "framework/gui/CDataExchange.h"
#include "framework/gui/ControlSet.h"

CWnd* CWnd::GetDlgItem(int nID) const { return m_pControls ? m_pControls->Find(nID) : nullptr; }

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    ++m_nTransferDepth;
    struct TransferEnd {
        int& depth;
        ~TransferEnd() { --depth; }
    } transferEnd{m_nTransferDepth};
    DoDataExchange(&dx);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::SendCommand(UINT nID) {
    for (CWnd* pWnd = this; pWnd; pWnd = pWnd->m_pOwnerWnd) {
        if (pWnd->OnCmdMsg(nID, BN_CLICKED)) return TRUE;
    }
    return FALSE;
}

void CWnd::OnControlNotify(int nID, UINT nCode) {
    if (IsInTransfer() && !m_bNotifyDuringTransfer) return;
    const UINT nControlID = static_cast<UINT>(nID);
    if (nCode == BN_CLICKED && IsCommandID(nControlID)) {
        SendCommand(nControlID);
    } else {
        OnCmdMsg(nControlID, nCode);
    }
}

LRESULT CWnd::SendMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) {
    return OnWndMsg(nMessage, wParam, lParam);
}

void CWnd::OnClose() {}

void CWnd::OnDrawItem(int /*nIDCtl*/, const OwnerDrawItem& /*item*/) {}

void CWnd::SetControls(std::unique_ptr<ControlSet> pControls) {
    m_pControls = std::move(pControls);
}

void CWnd::DestroyControls() { m_pControls.reset(); }

/*
 * Builds the main window's bars when it is created, stores its rectangle in the profile when it
 * closes, and holds at most one help window. The message map leads the usage command to a handler
 * that creates or raises that window, and the window's closing message to one that deletes it, so
 * the next usage command starts afresh.
 */
#include "ui/CQuillmarkMainFrame.h"

#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/WindowPlacementRecord.h"
#include "resources/ResourceIds.h"
#include "ui/CLittleHelpDlg.h"

namespace {

constexpr UINT kToolbarButtons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, CToolBar::ID_SEPARATOR, ID_USAGE,
};

constexpr UINT kIndicators[] = {
    CStatusBar::ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
};

constexpr char kWindowSection[] = "window";

}  // namespace

CQuillmarkMainFrame::CQuillmarkMainFrame() = default;

CQuillmarkMainFrame::~CQuillmarkMainFrame() = default;

const MessageMap* CQuillmarkMainFrame::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(ID_USAGE, &CQuillmarkMainFrame::OnUsage),
        ON_MESSAGE(WM_HELPDLG_CLOSED, &CQuillmarkMainFrame::OnHelpDlgClosed),
    };
    static const MessageMap kMap{CMDIFrameWnd::GetMessageMap(), kEntries};
    return &kMap;
}

int CQuillmarkMainFrame::OnCreate() {
    if (CMDIFrameWnd::OnCreate() == -1) return -1;
    // The toolbar must exist before its bitmap and buttons are loaded; the first step to fail
    // skips the rest, and -1 reports the failed creation.
    if (!m_wndToolBar.Create(*this, ID_VIEW_TOOLBAR) || !m_wndToolBar.LoadBitmap(IDR_MAINFRAME) ||
        !m_wndToolBar.SetButtons(kToolbarButtons)) {
        return -1;
    }
    if (!m_wndStatusBar.Create(*this, ID_VIEW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators)) {
        return -1;
    }
    return 0;
}

void CQuillmarkMainFrame::OnClose() {
    WINDOWPLACEMENT placement;
    // Win32 expects the length to be filled in before the placement is asked for.
    placement.length = sizeof placement;
    if (GetWindowPlacement(&placement) && GetApp()) {
        // The restored rectangle, so a window closed while maximised still records its ordinary
        // size.
        const CRect& rc = placement.rcNormalPosition;
        GetApp()->WriteProfileInt(kWindowSection, "lft", rc.left);
        GetApp()->WriteProfileInt(kWindowSection, "rgt", rc.right);
        GetApp()->WriteProfileInt(kWindowSection, "top", rc.top);
        GetApp()->WriteProfileInt(kWindowSection, "btm", rc.bottom);
    }
    CMDIFrameWnd::OnClose();
}

void CQuillmarkMainFrame::OnUsage() {
    if (!m_pHelpDlg) {
        m_pHelpDlg = std::make_unique<CLittleHelpDlg>(this);
    } else {
        m_pHelpDlg->BringWindowToTop();
    }
}

LRESULT CQuillmarkMainFrame::OnHelpDlgClosed(WPARAM, LPARAM lParam) {
    m_pHelpDlg.reset();
    return lParam;
}

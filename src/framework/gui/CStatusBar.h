#pragma once

#include <memory>
#include <span>

#include "framework/gui/CWnd.h"

class CMDIFrameWnd;

// The status bar along the bottom of the main frame, with a border above it. Its first pane
// is the message pane: the prompt of the command whose menu item or button is under the
// pointer, and the idle text "Ready" (string AFX_IDS_IDLEMESSAGE) when no prompt shows. Further
// panes are indicators: "CAP" (59137) and "NUM" (59138) show while that lock key is on.
class CStatusBar : public CWnd {
public:
    // The message pane in an indicator list.
    static constexpr UINT ID_SEPARATOR = 0;

    CStatusBar();
    ~CStatusBar() override;

    // Creates the (visible) bar in frame, toggled by command nID. Returns FALSE on failure.
    BOOL Create(CMDIFrameWnd& frame, UINT nID);

    // The panes, in order. FALSE when an indicator has no text in the string table.
    BOOL SetIndicators(std::span<const UINT> ids);

    // The text pane nIndex shows now ("" for an indicator that is off).
    CString GetPaneText(int nIndex) const;

    // Reads the lock keys again and shows their indicators.
    void OnUpdateKeyIndicators();

    // The backend's part (framework/gui/qt/, framework/gui/win32/): the panes and what keeps
    // the indicators up to date.
    struct Panes;

private:
    std::unique_ptr<Panes> m_pPanes;
};

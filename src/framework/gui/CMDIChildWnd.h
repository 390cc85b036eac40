#pragma once

#include <memory>

#include "framework/gui/CWnd.h"

class CDocument;
class CMDIFrameWnd;
class CView;

// A document frame inside the main frame's MDI area: an MDI child window holding one view. Its
// title is the document's, with ":n" when the document has several frames.
//
// Commands reach the frame's view first, then the document's commands (Save, Save As, Close,
// which the document manager runs), then the frame's own map. The close box asks the
// document manager (through OnClose) whether the frame may go.
class CMDIChildWnd : public CWnd {
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;  // destroys the view and the sub-window

    // Builds the frame's window in mainFrame's MDI area around pView, which the frame owns
    // from now on, and creates the view's window. Returns FALSE when the view cannot be created.
    // The frame stays hidden until InitialUpdateFrame.
    BOOL Create(CMDIFrameWnd& mainFrame, std::unique_ptr<CView> pView);

    // Runs the view's initial update and shows the frame, active.
    void InitialUpdateFrame();

    CView* GetActiveView() const { return m_pView.get(); }
    CDocument* GetActiveDocument() const;
    CMDIFrameWnd* GetMDIFrame() const { return m_pMainFrame; }

    // The frame's title, shown on its caption and in the main frame's title and Window menu.
    void SetTitle(const CString& strTitle);
    const CString& GetTitle() const { return m_strTitle; }

    void MDIActivate();

    BOOL OnCmdMsg(UINT nID, UINT nCode) override;

    // The close box: asks the main frame's document manager to close this frame.
    void OnClose() override;

private:
    CMDIFrameWnd* m_pMainFrame = nullptr;
    std::unique_ptr<CView> m_pView;
    CString m_strTitle;
};

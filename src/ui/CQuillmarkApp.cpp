/*
 * Starts the application with its profile settings, document template, main frame and first
 * document, and serves the About and Code Style commands. The frame has to be handed to
 * SetMainFrame before a document opens, because maximizing the child and restoring the placement
 * reach it through GetMainFrame. A code style lives in two places: the profile supplies new views,
 * and each view keeps its own in m_desc.
 */
#include "ui/CQuillmarkApp.h"

#include "document/CQuillmarkDoc.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMultiDocTemplate.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/DialogColors.h"
#include "framework/gui/WindowPlacementRecord.h"
#include "resources/ResourceIds.h"
#include "ui/CAboutDlg.h"
#include "ui/CCodeStyleDlg.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"
#include "ui/CodeStyleProfile.h"

namespace {

constexpr int kRecentFiles = 4;
constexpr char kWindowSection[] = "window";

}  // namespace

const MessageMap* CQuillmarkApp::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(ID_APP_ABOUT, &CQuillmarkApp::OnAppAbout),
        ON_COMMAND(ID_CODE_STYLE, &CQuillmarkApp::OnCodeStyle),
    };
    static const MessageMap kMap{CWinApp::GetMessageMap(), kEntries};
    return &kMap;
}

BOOL CQuillmarkApp::InitInstance() {
    AfxSetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LoadStdProfileSettings(kRecentFiles);
    // The view factory reads the profile when it runs, not when it is registered, so a view opened
    // after a Code Style change starts with the new style.
    AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        IDR_QUILLMARK_TYPE, [] { return std::make_unique<CQuillmarkDoc>(); },
        [this] { return std::make_unique<CQuillmarkView>(ReadCodeStyle(*this)); }));

    auto pMainFrame = std::make_unique<CQuillmarkMainFrame>();
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, *this)) return FALSE;
    pMainFrame->SetDocumentMenu(IDR_QUILLMARK_TYPE);
    // The raw pointer must be taken before the move below, which leaves pMainFrame null.
    CDialog::SetMainWnd(pMainFrame.get());
    SetMainFrame(std::move(pMainFrame));

    // A command line path goes before the most recent file, and a new document is made only when
    // both are empty. The result of opening is not tested, so a path that fails does not lead on
    // to the next choice.
    if (!m_strCmdLine.IsEmpty()) {
        OpenDocumentFile(m_strCmdLine);
    } else if (const CString strLast = GetProfileString("Recent File List", "File1");
               !strLast.IsEmpty()) {
        OpenDocumentFile(strLast);
    } else {
        NewMaximizedDocument();
    }

    RestoreWindowPlacement();
    GetMainFrame()->ShowWindow(m_nCmdShow);
    GetMainFrame()->UpdateWindow();
    ReportDamagedProfile();
    OnAppAbout();
    return TRUE;
}

CDocument* CQuillmarkApp::OpenDocumentFile(const CString& strPath) {
    CDocument* pDocument = CWinApp::OpenDocumentFile(strPath);
    if (pDocument) MaximizeActiveChild();
    return pDocument;
}

void CQuillmarkApp::MaximizeActiveChild() {
    CMDIFrameWnd* pMainFrame = GetMainFrame();
    if (CMDIChildWnd* pActive = pMainFrame ? pMainFrame->MDIGetActive() : nullptr) {
        pMainFrame->MDIMaximize(*pActive);
    }
}

void CQuillmarkApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void CQuillmarkApp::OnCodeStyle() {
    CQuillmarkView* pView = ActiveView();
    CCodeStyleDlg dlg;
    // The active view's style may differ from the profile's, so it is the one offered; the profile
    // serves only when there is no such view.
    dlg.m_style = pView ? pView->m_desc.m_style : ReadCodeStyle(*this);
    if (dlg.DoModal() != IDOK) return;
    WriteCodeStyle(*this, dlg.m_style);
    // Only the active view takes the new style; other open views keep the one they have.
    if (pView) pView->m_desc.m_style = dlg.m_style;
}

CQuillmarkView* CQuillmarkApp::ActiveView() const {
    CMDIFrameWnd* pMainFrame = GetMainFrame();
    CMDIChildWnd* pActive = pMainFrame ? pMainFrame->MDIGetActive() : nullptr;
    return pActive ? dynamic_cast<CQuillmarkView*>(pActive->GetActiveView()) : nullptr;
}

void CQuillmarkApp::NewMaximizedDocument() {
    OnFileNew();
    MaximizeActiveChild();
}

// Each edge the profile lacks stays where it is.
void CQuillmarkApp::RestoreWindowPlacement() {
    WINDOWPLACEMENT placement;
    placement.length = sizeof placement;
    if (!GetMainFrame()->GetWindowPlacement(&placement)) return;
    CRect& rc = placement.rcNormalPosition;
    // The current edge is the default for each key. If only "lft" is stored, as 50, a window from
    // 10 to 810 then runs from 50 to 810: edges are replaced singly, so the width can change.
    rc.left = GetProfileInt(kWindowSection, "lft", rc.left);
    rc.right = GetProfileInt(kWindowSection, "rgt", rc.right);
    rc.top = GetProfileInt(kWindowSection, "top", rc.top);
    rc.bottom = GetProfileInt(kWindowSection, "btm", rc.bottom);
    placement.flags = 0;
    GetMainFrame()->SetWindowPlacement(&placement);
}

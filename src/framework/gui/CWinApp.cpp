/*
 * Holds the program's long-lived objects and passes work on to them: documents to the document
 * manager, settings to the profile, idle work and exit to the main frame. The recent-file list
 * exists only once LoadStdProfileSettings has read it from the profile, and ExitInstance writes it
 * back; without it, adding a file does nothing. Commands arrive in OnCmdMsg, which picks out the
 * recent-file ids by range and leaves the rest to the message map.
 */
#include "framework/gui/CWinApp.h"

#include "framework/core/CRecentFileList.h"
#include "framework/core/MessageBoxService.h"
#include "framework/core/Profile.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CMultiDocTemplate.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/WindowPlacementRecord.h"

namespace {

constexpr char kRecentFileSection[] = "Recent File List";
constexpr char kRecentFileEntry[] = "File%d";

}  // namespace

CWinApp::CWinApp()
    : m_nCmdShow(SW_SHOWNORMAL),
      m_pProfile(std::make_unique<Profile>(Profile::DefaultPath())),
      m_docManager(*this) {}

CWinApp::~CWinApp() {
    // The documents are closed first, while the frame that shows them still exists.
    if (m_pMainFrame) m_docManager.CloseAllDocuments();
    // Dialogs opened later (another application object's, in the tests) must not take the
    // frame that goes here as their owner.
    if (CDialog::GetMainWnd() == m_pMainFrame.get()) CDialog::SetMainWnd(nullptr);
    // Done in the body so that the profile, the recent-file list and the document manager are all
    // still there while the frame is destroyed.
    m_pMainFrame.reset();
}

void CWinApp::SetCommandLine(int argc, char** argv) {
    m_strCmdLine.Empty();
    // Starts at 1 to skip the program name. The arguments "my" and "file.txt" become "my
    // file.txt", so a path split at single blanks is whole again.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) m_strCmdLine += ' ';
        m_strCmdLine += argv[i];
    }
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList(*m_pProfile);
    return 0;
}

void CWinApp::OnIdle() {
    if (m_pMainFrame) m_pMainFrame->OnIdleUpdateCmdUI();
}

CDocument* CWinApp::OpenDocumentFile(const CString& strPath) {
    return m_docManager.OpenDocumentFile(strPath);
}

void CWinApp::SetMainFrame(std::unique_ptr<CMDIFrameWnd> pMainFrame) {
    m_pMainFrame = std::move(pMainFrame);
}

void CWinApp::AddDocTemplate(std::unique_ptr<CMultiDocTemplate> pTemplate) {
    m_docManager.AddDocTemplate(std::move(pTemplate));
}

void CWinApp::LoadStdProfileSettings(int nMaxMRU) {
    m_pRecentFileList =
        std::make_unique<CRecentFileList>(kRecentFileSection, kRecentFileEntry, nMaxMRU);
    m_pRecentFileList->ReadList(*m_pProfile);
}

void CWinApp::AddToRecentFileList(const CString& strPath) {
    if (m_pRecentFileList) m_pRecentFileList->Add(strPath);
}

void CWinApp::ReportDamagedProfile() {
    if (!m_pProfile->WasDamaged()) return;
    // Must run before the message is built, since the text depends on the result: an empty name
    // ends the sentence without saying where the file is kept.
    const std::string strAside = m_pProfile->SetDamagedFileAside();
    std::string strText = "The settings file \"" + m_pProfile->GetPath() +
                          "\" is damaged. Only the settings that could be read are used";
    strText += strAside.empty() ? "." : ", and the damaged file is kept as \"" + strAside + "\".";
    AfxMessageBox(CString(std::move(strText)));
}

CString CWinApp::GetProfileString(const char* pszSection, const char* pszEntry,
                                  const char* pszDefault) const {
    return m_pProfile->GetProfileString(pszSection, pszEntry, pszDefault);
}

int CWinApp::GetProfileInt(const char* pszSection, const char* pszEntry, int nDefault) const {
    return m_pProfile->GetProfileInt(pszSection, pszEntry, nDefault);
}

BOOL CWinApp::WriteProfileString(const char* pszSection, const char* pszEntry,
                                 const char* pszValue) {
    return m_pProfile->WriteProfileString(pszSection, pszEntry, pszValue);
}

BOOL CWinApp::WriteProfileInt(const char* pszSection, const char* pszEntry, int nValue) {
    return m_pProfile->WriteProfileInt(pszSection, pszEntry, nValue);
}

BOOL CWinApp::OnCmdMsg(UINT nID, UINT nCode) {
    const int nEntries = m_pRecentFileList ? m_pRecentFileList->GetSize() : 0;
    // The range follows the list's size: with four entries it covers 57616 to 57619, and 57620
    // goes to the message map. With no list the size is 0 and no id matches.
    if (nCode == BN_CLICKED && nID >= ID_FILE_MRU_FILE1 &&
        nID < ID_FILE_MRU_FILE1 + static_cast<UINT>(nEntries)) {
        OnOpenRecentFile(nID);
        return TRUE;
    }
    return CCmdTarget::OnCmdMsg(nID, nCode);
}

const MessageMap* CWinApp::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew),
        ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen),
        ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit),
    };
    static const MessageMap kMap{CCmdTarget::GetMessageMap(), kEntries};
    return &kMap;
}

void CWinApp::OnFileNew() { m_docManager.OnFileNew(); }

void CWinApp::OnFileOpen() { m_docManager.OnFileOpen(); }

void CWinApp::OnAppExit() {
    // Exit goes through the frame's close request instead of ending the event loop here.
    if (m_pMainFrame) m_pMainFrame->OnClose();
}

void CWinApp::OnOpenRecentFile(UINT nID) {
    const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    // The list must exist, which OnCmdMsg has checked by its range test. The path is copied
    // because opening a document may change the list through AddToRecentFileList.
    const CString strPath = (*m_pRecentFileList)[nIndex];
    // An empty entry has nothing to open and stays in the list.
    if (strPath.IsEmpty()) return;
    // The index, 1 for id 57617, is used again only when opening failed.
    if (!OpenDocumentFile(strPath)) m_pRecentFileList->Remove(nIndex);
}

BOOL CWinApp::SaveAllModified() { return m_docManager.SaveAllModified(); }

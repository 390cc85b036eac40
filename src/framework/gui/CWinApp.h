#pragma once

#include <memory>

#include "framework/core/CString.h"
#include "framework/gui/CCmdTarget.h"
#include "framework/gui/CDocManager.h"

class CDocument;
class CMDIFrameWnd;
class CMultiDocTemplate;
class CRecentFileList;
class Profile;

// The application object: the command line, the main window, the document manager, the
// recent-file list and the per-user profile, and the event loop that runs everything.
//
// The profile is the INI file Profile::DefaultPath() names ($XDG_CONFIG_HOME/quillmark/
// quillmark.ini on Linux, %APPDATA%\quillmark\quillmark.ini on Windows), read when the
// application object is made.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;  // destroys the main frame, then the documents

    // The program's run: takes the command line, then InitInstance; when that succeeds the
    // event loop while the main window is open, then ExitInstance. Returns the exit status
    // (1 when InitInstance fails). The event loop is the backend's (qt/CWinAppQt.cpp,
    // win32/CWinAppWin32.cpp). REQUIRES: the backend's entry has set up the window system
    // (framework/gui/AppMain.h).
    int Run(int argc, char** argv);

    // The arguments after the program name, joined by single blanks: the document to open.
    void SetCommandLine(int argc, char** argv);

    virtual BOOL InitInstance();
    // Writes the recent-file list to the profile. Returns the exit status, 0.
    virtual int ExitInstance();
    // Idle work, whenever the event loop is about to wait: the main frame's command states.
    virtual void OnIdle();

    // Opens strPath through the document manager; nullptr when it cannot be opened.
    virtual CDocument* OpenDocumentFile(const CString& strPath);

    CMDIFrameWnd* GetMainFrame() const { return m_pMainFrame.get(); }
    void SetMainFrame(std::unique_ptr<CMDIFrameWnd> pMainFrame);

    CDocManager& GetDocManager() { return m_docManager; }
    void AddDocTemplate(std::unique_ptr<CMultiDocTemplate> pTemplate);

    // The recent-file list of nMaxMRU entries, read from section "Recent File List".
    void LoadStdProfileSettings(int nMaxMRU = 4);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    void AddToRecentFileList(const CString& strPath);

    // When the profile could not be read whole (a damaged or unreadable file): sets the file
    // aside and tells the user in a message box that only the settings that could be read are
    // used and where the file is kept. Does nothing for a sound profile.
    void ReportDamagedProfile();

    CString GetProfileString(const char* pszSection, const char* pszEntry,
                             const char* pszDefault = "") const;
    int GetProfileInt(const char* pszSection, const char* pszEntry, int nDefault) const;
    BOOL WriteProfileString(const char* pszSection, const char* pszEntry, const char* pszValue);
    BOOL WriteProfileInt(const char* pszSection, const char* pszEntry, int nValue);

    // The command line (see SetCommandLine) and the show state for the main window.
    CString m_strCmdLine;
    int m_nCmdShow;

    // Routes the recent-file commands (57616 to 57619) to OnOpenRecentFile.
    BOOL OnCmdMsg(UINT nID, UINT nCode) override;

    // The framework's commands.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    // Opens recent file nID; an entry that cannot be opened leaves the list.
    void OnOpenRecentFile(UINT nID);
    BOOL SaveAllModified();

protected:
    const MessageMap* GetMessageMap() const override;

private:
    std::unique_ptr<Profile> m_pProfile;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    CDocManager m_docManager;  // documents go after the main frame that shows them
    std::unique_ptr<CMDIFrameWnd> m_pMainFrame;
};

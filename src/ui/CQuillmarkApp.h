#pragma once

#include "framework/gui/CWinApp.h"

class CQuillmarkView;

// The program's application object: the start-up sequence, the About box, opening documents
// maximised, and the code style kept in the profile, from which every new document window's
// class description starts.
class CQuillmarkApp : public CWinApp {
public:
    // Start-up: dialog colours, the recent-file list, the document template, the main frame;
    // then the first document (the command line's, else the most recent one, else a new one,
    // maximised), the saved main-window rectangle, the main window shown, the message about a
    // damaged profile if there was one, and the About box. FALSE when the main frame cannot be
    // built.
    BOOL InitInstance() override;

    // Opens strPath through the framework and maximises its window.
    CDocument* OpenDocumentFile(const CString& strPath) override;

    // Sends the maximise request for the active document frame, if there is one.
    void MaximizeActiveChild();

    // ID_APP_ABOUT: the About box, modal.
    void OnAppAbout();

    // ID_CODE_STYLE: the Code Style dialog on the active document window's style, or, without
    // one, on the profile's. OK keeps the choices in the profile, for the windows opened from
    // now on, and gives them to the active window; other open windows keep theirs.
    void OnCodeStyle();

protected:
    const MessageMap* GetMessageMap() const override;

private:
    CQuillmarkView* ActiveView() const;
    void NewMaximizedDocument();
    void RestoreWindowPlacement();
};

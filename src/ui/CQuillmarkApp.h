#pragma once

#include "framework/gui/CWinApp.h"

// The program's application object: the start-up sequence, the About box and opening
// documents maximised.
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

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void NewMaximizedDocument();
    void RestoreWindowPlacement();
};

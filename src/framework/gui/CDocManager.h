#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/CString.h"

class CDocument;
class CMDIChildWnd;
class CMultiDocTemplate;
class CView;
class CWinApp;

// The document side of the application: the document templates, the file commands (New,
// Open, Save, Save As, Close), "&New Window", closing frames and documents, and the question
// "Save changes to %1?" (string AFX_IDP_ASK_TO_SAVE) before a modified document goes.
//
// File errors are reported by the documents themselves (CDocument), which stay as they were.
class CDocManager {
public:
    // The file name dialog: shows strTitle, starts from rName and puts the chosen path there.
    // bOpen: an existing file to open; otherwise a name to save under. Returns FALSE when the
    // user cancels. The default is the platform's file dialog offering "All Files (*.*)"
    // (string AFX_IDS_ALLFILTER) and adding no extension.
    using FileNamePrompt = std::function<BOOL(CString& rName, const CString& strTitle, BOOL bOpen)>;

    // app must outlive the manager; it gives the main frame and the recent-file list.
    explicit CDocManager(CWinApp& app);
    ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    void AddDocTemplate(std::unique_ptr<CMultiDocTemplate> pTemplate);
    std::vector<CDocument*> GetDocuments() const;

    // Test seam: replaces the file name dialog (nullptr restores the default).
    void SetFileNamePrompt(FileNamePrompt prompt);

    // File New with the first template: a new document titled from the template, in a new
    // frame. nullptr when it cannot be made.
    CDocument* OnFileNew();
    // File Open: asks for a file and opens it through the application's OpenDocumentFile.
    void OnFileOpen();
    // Opens strPath, or activates the frame of the document already open from that path.
    // Adds the path to the recent-file list. nullptr (the document reported why) on failure.
    CDocument* OpenDocumentFile(const CString& strPath);

    // The document commands, sent from a frame of document: Save, Save As and Close. Returns
    // FALSE for another command.
    BOOL OnDocumentCommand(CDocument& document, UINT nID);
    // "&New Window": another frame and view of the active frame's document, which starts
    // from what the document's views show (each gives its controls' contents first).
    void OnWindowNew(CMDIChildWnd& activeFrame);
    // A frame's close box: the last frame of a modified document asks to save first.
    void OnCloseFrame(CMDIChildWnd& frame);

    // Asks "Save changes to %1?" for a modified document; Yes saves. FALSE when the user
    // cancels or the save fails; TRUE for a document that is not modified.
    BOOL SaveModified(CDocument& document);
    // SaveModified for every open document, in order, until one says FALSE.
    BOOL SaveAllModified();
    // Saves to the document's path, or asks for one when it has none or its file cannot be
    // written.
    BOOL DoFileSave(CDocument& document);
    // Saves to pszPath, or to a path the user chooses when pszPath is null.
    BOOL DoSave(CDocument& document, const CString* pPath);

    // Closes the document's frames and destroys it, asking nothing.
    void CloseDocument(CDocument& document);
    void CloseAllDocuments();

private:
    CMultiDocTemplate* FindTemplate(const CDocument& document) const;
    CDocument* OpenDocument(CMultiDocTemplate& docTemplate, const CString* pPath);
    std::vector<CMDIChildWnd*> FramesOf(const CDocument& document) const;
    void UpdateFrameCounts(CDocument& document);
    BOOL PromptFileName(CString& rName, UINT nIDTitle, BOOL bOpen);

    CWinApp& m_app;
    std::vector<std::unique_ptr<CMultiDocTemplate>> m_templates;
    FileNamePrompt m_prompt;
};

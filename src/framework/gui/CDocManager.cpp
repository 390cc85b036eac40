/*
 * Opens, saves and closes documents and keeps the titles of their frames up to date. New and
 * opened documents both come from the first registered template and pass through OpenDocument,
 * while both save commands end in DoSave. SaveModified asks about unsaved changes and its result
 * decides whether closing goes on. CloseDocument and CloseAllDocuments do not ask, so a caller
 * that wants the question must run SaveModified or SaveAllModified first.
 */
#include "framework/gui/CDocManager.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "framework/core/CDocument.h"
#include "framework/core/CDocumentView.h"
#include "framework/core/CRecentFileList.h"
#include "framework/core/MessageBoxService.h"
#include "framework/core/Platform.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CMultiDocTemplate.h"
#include "framework/gui/CView.h"
#include "framework/gui/CWinApp.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/FileNamePrompt.h"

namespace {

CString AbsolutePath(const CString& strPath) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(strPath.str(), ec);
    // Keeps the path as given when it cannot be made absolute. Normalising works on the text alone
    // and does not resolve links: "/a/b/../c" becomes "/a/c".
    return ec ? strPath : CString(absolute.lexically_normal().string());
}

// "%1" of string nID replaced by strArgument.
CString FormatString1(UINT nID, const CString& strArgument) {
    CString strFormat;
    strFormat.LoadString(nID);
    std::string text = strFormat.str();
    // Replaces the first "%1" only; a text without one is returned unchanged.
    if (const size_t nAt = text.find("%1"); nAt != std::string::npos) {
        text.replace(nAt, 2, strArgument.str());
    }
    return CString(std::move(text));
}

}  // namespace

CDocManager::CDocManager(CWinApp& app) : m_app(app) {}

CDocManager::~CDocManager() = default;

void CDocManager::AddDocTemplate(std::unique_ptr<CMultiDocTemplate> pTemplate) {
    m_templates.push_back(std::move(pTemplate));
}

std::vector<CDocument*> CDocManager::GetDocuments() const {
    // Builds a list of its own, so a caller can remove documents while looping over it, as
    // CloseAllDocuments does.
    std::vector<CDocument*> documents;
    for (const auto& pTemplate : m_templates) {
        const std::vector<CDocument*> ofTemplate = pTemplate->GetDocuments();
        documents.insert(documents.end(), ofTemplate.begin(), ofTemplate.end());
    }
    return documents;
}

void CDocManager::SetFileNamePrompt(FileNamePrompt prompt) { m_prompt = std::move(prompt); }

CDocument* CDocManager::OnFileNew() {
    if (m_templates.empty()) return nullptr;
    // The null path asks for a new, untitled document.
    return OpenDocument(*m_templates.front(), nullptr);
}

void CDocManager::OnFileOpen() {
    CString strName;
    if (!PromptFileName(strName, AFX_IDS_OPENFILE, TRUE)) return;
    m_app.OpenDocumentFile(strName);
}

CDocument* CDocManager::OpenDocumentFile(const CString& strPath) {
    if (m_templates.empty()) return nullptr;
    const CString strFullPath = AbsolutePath(strPath);
    // A file that is already open is not loaded again; the first of its frames is activated. The
    // paths compare as text, which is why both must be in the absolute form.
    for (CDocument* pDocument : GetDocuments()) {
        if (pDocument->GetPathName() != strFullPath) continue;
        if (const auto frames = FramesOf(*pDocument); !frames.empty())
            frames.front()->MDIActivate();
        return pDocument;
    }
    CDocument* pDocument = OpenDocument(*m_templates.front(), &strFullPath);
    if (pDocument) m_app.AddToRecentFileList(pDocument->GetPathName());
    return pDocument;
}

// As the framework does it: the frame first, then the document's contents, and on failure
// both go again.
CDocument* CDocManager::OpenDocument(CMultiDocTemplate& docTemplate, const CString* pPath) {
    CMDIFrameWnd* pMainFrame = m_app.GetMainFrame();
    if (!pMainFrame) return nullptr;
    CDocument& document = docTemplate.CreateNewDocument();
    CMDIChildWnd* pFrame = docTemplate.CreateNewFrame(document, *pMainFrame);
    // From here bLoaded stands for the whole sequence: without a frame, neither branch below
    // touches the document's contents.
    BOOL bLoaded = pFrame != nullptr;
    if (bLoaded && !pPath) {
        docTemplate.SetDefaultTitle(document);
        bLoaded = document.OnNewDocument();
    } else if (bLoaded) {
        bLoaded = document.OnOpenDocument(*pPath);
    }
    if (!bLoaded) {
        // The frame goes before the document it shows.
        if (pFrame) pMainFrame->DestroyChild(*pFrame);
        docTemplate.RemoveDocument(document);
        return nullptr;
    }
    // Runs only once the contents are in place, so the views first update from a loaded document.
    pFrame->InitialUpdateFrame();
    UpdateFrameCounts(document);
    return &document;
}

BOOL CDocManager::OnDocumentCommand(CDocument& document, UINT nID) {
    switch (nID) {
        case ID_FILE_SAVE:
            DoFileSave(document);
            return TRUE;
        case ID_FILE_SAVE_AS:
            // The null path makes DoSave ask for a name even when the document has one.
            DoSave(document, nullptr);
            return TRUE;
        case ID_FILE_CLOSE:
            // Cancelling the question, or a save that fails, keeps the document open.
            if (SaveModified(document)) CloseDocument(document);
            return TRUE;
        default:
            return FALSE;
    }
}

void CDocManager::OnWindowNew(CMDIChildWnd& activeFrame) {
    CDocument* pDocument = activeFrame.GetActiveDocument();
    CMultiDocTemplate* pTemplate = pDocument ? FindTemplate(*pDocument) : nullptr;
    CMDIFrameWnd* pMainFrame = m_app.GetMainFrame();
    if (!pTemplate || !pMainFrame) return;
    CMDIChildWnd* pFrame = pTemplate->CreateNewFrame(*pDocument, *pMainFrame);
    if (!pFrame) return;
    pFrame->InitialUpdateFrame();
    // The document now has one frame more, so all its frames are renumbered: "Report" becomes
    // "Report:1" and the new one "Report:2".
    UpdateFrameCounts(*pDocument);
}

void CDocManager::OnCloseFrame(CMDIChildWnd& frame) {
    CDocument* pDocument = frame.GetActiveDocument();
    CMDIFrameWnd* pMainFrame = frame.GetMDIFrame();
    if (!pDocument || !pMainFrame) return;
    // Only closing the last view asks about changes; while another view remains, the document
    // stays open with its changes.
    if (pDocument->GetViews().size() <= 1 && !SaveModified(*pDocument)) return;
    pMainFrame->DestroyChild(frame);
    // The views are counted again now that the frame is gone. With none left the document is
    // removed; otherwise the remaining frames are renumbered, and a single one loses its number.
    if (pDocument->GetViews().empty()) {
        if (CMultiDocTemplate* pTemplate = FindTemplate(*pDocument)) {
            pTemplate->RemoveDocument(*pDocument);
        }
    } else {
        UpdateFrameCounts(*pDocument);
    }
}

// TRUE means the caller may go on: nothing had changed, the save succeeded, or the user chose to
// drop the changes.
BOOL CDocManager::SaveModified(CDocument& document) {
    if (!document.IsModified()) return TRUE;
    switch (
        AfxMessageBox(FormatString1(AFX_IDP_ASK_TO_SAVE, document.GetTitle()), MB_YESNOCANCEL)) {
        case IDCANCEL:
            return FALSE;
        case IDYES:
            // A save that fails or is cancelled at the file prompt counts as a refusal, so the
            // changes are not lost.
            return DoFileSave(document);
        default:
            return TRUE;
    }
}

BOOL CDocManager::SaveAllModified() {
    for (CDocument* pDocument : GetDocuments()) {
        // The first refusal stops the round; documents saved before it stay saved.
        if (!SaveModified(*pDocument)) return FALSE;
    }
    return TRUE;
}

// A file that exists but cannot be written is saved elsewhere, as for a read-only file.
BOOL CDocManager::DoFileSave(CDocument& document) {
    const CString& strPath = document.GetPathName();
    // A path whose file does not exist yet counts as writable, so the document is saved there
    // without a prompt.
    const bool bWritable = !strPath.IsEmpty() && Platform::IsWritableOrAbsent(strPath.str());
    if (!bWritable) return DoSave(document, nullptr);
    const CString strTarget = strPath;  // the document replaces its path while saving
    return DoSave(document, &strTarget);
}

BOOL CDocManager::DoSave(CDocument& document, const CString* pPath) {
    CString strName = pPath ? *pPath : CString();
    if (strName.IsEmpty()) {
        // The prompt starts from the current path, or from the title of a document that has none.
        strName = document.GetPathName().IsEmpty() ? document.GetTitle() : document.GetPathName();
        if (!PromptFileName(strName, AFX_IDS_SAVEFILE, FALSE)) return FALSE;
    }
    if (!document.OnSaveDocument(strName)) return FALSE;
    // The path is read back from the document after the save, and only a successful save reaches
    // the recent files.
    m_app.AddToRecentFileList(document.GetPathName());
    // Saving under another name can change the title that the frames show.
    UpdateFrameCounts(document);
    return TRUE;
}

void CDocManager::CloseDocument(CDocument& document) {
    CMultiDocTemplate* pTemplate = FindTemplate(document);
    CMDIFrameWnd* pMainFrame = m_app.GetMainFrame();
    if (pMainFrame) {
        // FramesOf returns a separate list, so destroying frames does not disturb the loop over
        // the document's views.
        for (CMDIChildWnd* pFrame : FramesOf(document)) pMainFrame->DestroyChild(*pFrame);
    }
    // A document that still has a view, such as one outside any frame, is kept.
    if (pTemplate && document.GetViews().empty()) pTemplate->RemoveDocument(document);
}

void CDocManager::CloseAllDocuments() {
    for (CDocument* pDocument : GetDocuments()) CloseDocument(*pDocument);
}

CMultiDocTemplate* CDocManager::FindTemplate(const CDocument& document) const {
    for (const auto& pTemplate : m_templates) {
        if (pTemplate->HasDocument(document)) return pTemplate.get();
    }
    return nullptr;
}

std::vector<CMDIChildWnd*> CDocManager::FramesOf(const CDocument& document) const {
    std::vector<CMDIChildWnd*> frames;
    for (CDocumentView* pDocumentView : document.GetViews()) {
        const auto* pView = dynamic_cast<const CView*>(pDocumentView);
        CMDIChildWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
        // Several views can share a frame; it is listed once, at the place of its first view.
        // Views that are no CView or have no frame are left out.
        if (pFrame && std::find(frames.begin(), frames.end(), pFrame) == frames.end()) {
            frames.push_back(pFrame);
        }
    }
    return frames;
}

// Frames take the document's title, numbered ":1", ":2", ... in view order when there are
// several.
void CDocManager::UpdateFrameCounts(CDocument& document) {
    const std::vector<CMDIChildWnd*> frames = FramesOf(document);
    for (size_t i = 0; i < frames.size(); ++i) {
        CString strTitle = document.GetTitle();
        // A single frame shows the plain title; with two, index 0 gives ":1" and index 1 gives
        // ":2".
        if (frames.size() > 1) strTitle += CString(":" + std::to_string(i + 1));
        frames[i]->SetTitle(strTitle);
    }
}

BOOL CDocManager::PromptFileName(CString& rName, UINT nIDTitle, BOOL bOpen) {
    CString strTitle;
    strTitle.LoadString(nIDTitle);
    // A prompt set with SetFileNamePrompt takes the place of the standard one. Either way rName
    // carries the suggested name in and the chosen name out.
    if (m_prompt) return m_prompt(rName, strTitle, bOpen);
    return PromptForFileName(m_app.GetMainFrame(), rName, strTitle, bOpen);
}

/*
 * Makes and owns the open documents of one type, and builds frames around new views of them.
 * Documents are held by pointer, so references handed out survive growth of the list and end with
 * RemoveDocument. Finished frames pass to the main frame, and a document's views must be gone
 * before it is removed.
 */
#include "framework/gui/CMultiDocTemplate.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "framework/core/CDocument.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CView.h"

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, DocumentFactory makeDocument,
                                     ViewFactory makeView)
    : m_nIDResource(nIDResource),
      m_makeDocument(std::move(makeDocument)),
      m_makeView(std::move(makeView)) {}

CMultiDocTemplate::~CMultiDocTemplate() = default;

BOOL CMultiDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    rString.Empty();
    CString strDocString;
    if (!strDocString.LoadString(m_nIDResource)) return FALSE;
    const std::string& text = strDocString.str();
    size_t nStart = 0;
    // For "A\nB\nC" and index 1 one newline is skipped: nStart is 2, nEnd is 3 and the field is
    // "B".
    for (int i = 0; i < index; ++i) {
        nStart = text.find('\n', nStart);
        if (nStart == std::string::npos) return FALSE;
        ++nStart;
    }
    const size_t nEnd = text.find('\n', nStart);
    // The last field has no newline after it, so npos serves as the length and takes the rest.
    rString = CString(text.substr(nStart, nEnd == std::string::npos ? nEnd : nEnd - nStart));
    return !rString.IsEmpty();
}

CDocument& CMultiDocTemplate::CreateNewDocument() {
    m_documents.push_back(m_makeDocument());
    return *m_documents.back();
}

void CMultiDocTemplate::RemoveDocument(CDocument& document) {
    assert(document.GetViews().empty());
    // Erasing destroys the document, so the caller's reference dangles from here on.
    std::erase_if(m_documents, [&](const auto& pDocument) { return pDocument.get() == &document; });
}

bool CMultiDocTemplate::HasDocument(const CDocument& document) const {
    return std::any_of(m_documents.begin(), m_documents.end(),
                       [&](const auto& pDocument) { return pDocument.get() == &document; });
}

std::vector<CDocument*> CMultiDocTemplate::GetDocuments() const {
    std::vector<CDocument*> documents;
    for (const auto& pDocument : m_documents) documents.push_back(pDocument.get());
    return documents;
}

CMDIChildWnd* CMultiDocTemplate::CreateNewFrame(CDocument& document, CMDIFrameWnd& mainFrame) {
    auto pFrame = std::make_unique<CMDIChildWnd>();
    std::unique_ptr<CView> pView = m_makeView();
    // Attach first: Create moves pView away.
    pView->AttachToDocument(document, *pFrame);
    if (!pFrame->Create(mainFrame, std::move(pView))) return nullptr;  // takes the view along
    CMDIChildWnd* pFrameRaw = pFrame.get();
    mainFrame.AddChild(std::move(pFrame));
    return pFrameRaw;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument& document) {
    CString strName;
    GetDocString(strName, docName);
    // The count rises before use and never falls, so numbering starts at 1 and closing a document
    // frees no number.
    document.SetTitle(strName + CString(std::to_string(++m_nUntitledCount)));
}

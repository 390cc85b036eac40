#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/CString.h"

class CDocument;
class CMDIChildWnd;
class CMDIFrameWnd;
class CView;

// A document type of a multiple-document program: how its documents and views are made, its
// resource set (the document string, the menu bar and icon shown with its frames) and the
// documents of the type that are open, which it owns. Each document frame is a plain
// CMDIChildWnd holding one view.
class CMultiDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using ViewFactory = std::function<std::unique_ptr<CView>()>;

    // The fields of the document string (string nIDResource, fields separated by "\n").
    enum DocStringIndex {
        windowTitle,
        docName,  // new documents are titled docName1, docName2, ...
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    CMultiDocTemplate(UINT nIDResource, DocumentFactory makeDocument, ViewFactory makeView);
    ~CMultiDocTemplate();
    CMultiDocTemplate(const CMultiDocTemplate&) = delete;
    CMultiDocTemplate& operator=(const CMultiDocTemplate&) = delete;

    UINT GetResourceID() const { return m_nIDResource; }

    // Field index of the document string; FALSE (and an empty text) when it has none.
    BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // A new, empty document of the type, kept among the open ones.
    CDocument& CreateNewDocument();
    // Destroys pDocument. REQUIRES: it has no views left.
    void RemoveDocument(CDocument& document);
    bool HasDocument(const CDocument& document) const;
    std::vector<CDocument*> GetDocuments() const;  // in the order they were opened

    // A new frame in mainFrame with a new view of document, hidden until its initial update;
    // nullptr (and no frame) when the view cannot be created.
    CMDIChildWnd* CreateNewFrame(CDocument& document, CMDIFrameWnd& mainFrame);

    // Titles a new document docName<n>, n counting the documents this template made new.
    void SetDefaultTitle(CDocument& document);

private:
    UINT m_nIDResource;
    DocumentFactory m_makeDocument;
    ViewFactory m_makeView;
    std::vector<std::unique_ptr<CDocument>> m_documents;
    int m_nUntitledCount = 0;
};

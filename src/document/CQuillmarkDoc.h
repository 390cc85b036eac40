#pragma once

#include "document/CQuillmarkFileInfo.h"
#include "framework/core/CDocument.h"

// The program's document: a pair of header templates. Its file holds the two texts, and after
// them whatever a file opened held there. Views reach the templates through m_fileInfo and
// exchange them with their edit boxes through UpdateData.
class CQuillmarkDoc : public CDocument {
public:
    // Stores or loads m_fileInfo, and nothing else.
    void Serialize(CArchive& ar) override;

    // Both templates become the defaults; then the path is forgotten and the document is not
    // modified. Returns TRUE.
    BOOL OnNewDocument() override;

    // Opens the file as CDocument does. A file that is plainly not a template document
    // (CQuillmarkFileInfo::GetDoubt) opens only when the user answers Yes to a question that
    // says why (IDS_BYTES_AFTER_TEXTS, IDS_NOT_TEXT, with the path).
    BOOL OnOpenDocument(const CString& strPathName) override;

    // Takes every view's text into m_fileInfo first (UpdateViewsData(TRUE)), so that text not
    // yet taken in is saved, then saves. See CDocument::OnSaveDocument.
    BOOL OnSaveDocument(const CString& strPathName) override;

    // Calls UpdateData(bSaveAndValidate) of every view, in the order they were added: with
    // TRUE the last view's text is what m_fileInfo ends up holding.
    void UpdateViewsData(BOOL bSaveAndValidate);

    // Whether "Save" (ID_FILE_SAVE) is enabled: exactly when the document is modified.
    BOOL OnUpdateFileSave() const;

    // The document's templates; views keep a pointer to it for the document's lifetime.
    CQuillmarkFileInfo m_fileInfo;
};

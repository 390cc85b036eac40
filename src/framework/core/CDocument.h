#pragma once

#include <vector>

#include "framework/core/CFile.h"
#include "framework/core/CString.h"

class CArchive;
class CDocumentView;

// The message of a document file that ends early.
inline constexpr UINT AFX_IDP_FAILED_INVALID_FORMAT = 61728;

// A document kept in a file: its path and title, the modified flag, the views that show it,
// and the file operations of File New, Open and Save. Subclasses say what the file holds by
// overriding Serialize.
//
// File errors are reported here, through AfxMessageBox, and the operation returns FALSE:
// - a file that ends early: string AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format.",
//   with "<path>: <what ends early>" as the failure's account (AfxReportFailure);
// - a file that cannot be opened or read: "Cannot open \"<path>\": <reason>.";
// - a file that cannot be written: "Cannot save \"<path>\": <reason>.";
// - lack of memory: "Not enough memory to open \"<path>\"." (or "to save").
class CDocument {
public:
    CDocument() = default;
    virtual ~CDocument() = default;

    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // The file the document was last opened from or saved to; empty for a new document.
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the path, made absolute, and the title to its last component.
    void SetPathName(const CString& strPathName);

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified ? TRUE : FALSE; }

    // The views, in the order they were added. Not owned: a view removes itself before it is
    // destroyed. REQUIRES: AddView of a view not yet added, RemoveView of one that was.
    void AddView(CDocumentView* pView);
    void RemoveView(CDocumentView* pView);
    const std::vector<CDocumentView*>& GetViews() const { return m_views; }

    // Stores the document's data into ar, or loads it from ar, as ar.IsStoring() says.
    virtual void Serialize(CArchive& ar) = 0;

    // File New: forgets the path and clears the modified flag. Returns TRUE.
    virtual BOOL OnNewDocument();

    // File Open: loads the file through Serialize, unless it is empty; then sets the path and
    // clears the modified flag. On failure reports it and returns FALSE; the path and flag stay
    // as they were. Meant for a newly constructed document, whose contents an empty file keeps.
    // Only regular files are opened; anything else is refused at once, never waited for.
    virtual BOOL OnOpenDocument(const CString& strPathName);

    // OnOpenDocument for a command line's input: "-" for standard input, and pipes and
    // character devices read to their end (up to CFile's limit), as well as regular files.
    BOOL OnOpenStream(const CString& strPathName);

    // File Save: replaces the file with Serialize's bytes through AtomicFileWriter; then sets
    // the path and clears the modified flag. On failure reports it and returns FALSE; the
    // previous file, the path and the flag stay.
    virtual BOOL OnSaveDocument(const CString& strPathName);

private:
    BOOL Open(const CString& strPathName, CFile::Accept accept);

    CString m_strPathName;
    CString m_strTitle;
    BOOL m_bModified = FALSE;
    std::vector<CDocumentView*> m_views;
};

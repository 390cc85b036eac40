/*
 * Opens, saves and names documents and keeps the list of their views. Open and save run as lambdas
 * inside RunReportingErrors, which turns the exceptions it knows into a message and a false
 * result. In between, the subclass's Serialize moves the data through a CArchive over a CFile or
 * an AtomicFileWriter. Both set the path, title and modified flag only once that has succeeded.
 */
#include "framework/core/CDocument.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <new>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CArchive.h"
#include "framework/core/CArchiveException.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/MessageBoxService.h"
#include "framework/core/Platform.h"

namespace {

// The verb in the messages of a failed open or save.
constexpr const char* kOpenVerb = "open";
constexpr const char* kSaveVerb = "save";

void ReportFileError(const char* pszVerb, const CFileException& e) {
    CString text = CString("Cannot ") + pszVerb + " \"" + e.GetPath() + "\"";
    if (!e.GetReason().IsEmpty()) text += ": " + e.GetReason();
    AfxMessageBox(text + ".");
}

void ReportNoMemory(const char* pszVerb, const CString& strPath) {
    AfxMessageBox(CString("Not enough memory to ") + pszVerb + " \"" + strPath + "\".");
}

// Runs an open or a save of strPath; reports what stopped it and returns false, or returns true.
template <typename Operation>
bool RunReportingErrors(const char* pszVerb, const CString& strPath, Operation operation) {
    // An exception of any other type passes through to the caller, so false means that a failure
    // was reported.
    try {
        operation();
        return true;
    } catch (const CArchiveException& e) {
        AfxReportFailure(AFX_IDP_FAILED_INVALID_FORMAT, strPath + ": " + e.what());
    } catch (const CFileException& e) {
        ReportFileError(pszVerb, e);
    } catch (const std::bad_alloc&) {
        ReportNoMemory(pszVerb, strPath);
    }
    return false;
}

}  // namespace

void CDocument::SetPathName(const CString& strPathName) {
    std::error_code ec;
    const std::filesystem::path given = Platform::PathFromUtf8(strPathName.view());
    const std::filesystem::path absolute = std::filesystem::absolute(given, ec);
    // The path stays as given when it cannot be made absolute. With /home/u as the current folder,
    // docs/../a.txt gives the path /home/u/a.txt and the title a.txt.
    const std::filesystem::path& path = ec ? given : absolute;
    m_strPathName = CString(Platform::Utf8FromPath(path.lexically_normal()));
    m_strTitle = CString(Platform::Utf8FromPath(path.filename()));
}

void CDocument::AddView(CDocumentView* pView) {
    assert(std::find(m_views.begin(), m_views.end(), pView) == m_views.end());
    m_views.push_back(pView);
}

void CDocument::RemoveView(CDocumentView* pView) {
    const auto it = std::find(m_views.begin(), m_views.end(), pView);
    assert(it != m_views.end());
    // Where asserts are compiled out, an unknown view is ignored, since erasing end() would be
    // undefined.
    if (it != m_views.end()) m_views.erase(it);
}

BOOL CDocument::OnNewDocument() {
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const CString& strPathName) {
    return Open(strPathName, CFile::Accept::kRegularFiles);
}

BOOL CDocument::OnOpenStream(const CString& strPathName) {
    return Open(strPathName, CFile::Accept::kStreamsToo);
}

BOOL CDocument::Open(const CString& strPathName, CFile::Accept accept) {
    const bool bLoaded = RunReportingErrors(kOpenVerb, strPathName, [&] {
        CFile file(strPathName, accept);
        // Leaving here still counts as success. Loading a text from an empty file would throw
        // CArchiveException, as there is no length prefix to read.
        if (file.GetLength() == 0) return;
        CArchive ar(file);
        Serialize(ar);
    });
    if (!bLoaded) return FALSE;
    SetPathName(strPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const CString& strPathName) {
    const bool bSaved = RunReportingErrors(kSaveVerb, strPathName, [&] {
        AtomicFileWriter writer(strPathName);
        CArchive ar(writer);
        Serialize(ar);
        // Has to come last: if Serialize throws, this is not reached, and the writer's destructor
        // removes the temporary file while the target keeps its old contents.
        writer.Commit();
    });
    if (!bSaved) return FALSE;
    SetPathName(strPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

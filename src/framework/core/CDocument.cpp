#include "framework/core/CDocument.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>
#include <new>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CArchive.h"
#include "framework/core/CArchiveException.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/MessageBoxService.h"

namespace {

constexpr UINT kIdUnexpectedFileFormat = 61728;  // "Unexpected file format."

// The verb in the messages of a failed open or save.
constexpr const char* kOpenVerb = "open";
constexpr const char* kSaveVerb = "save";

void ReportFileError(const char* pszVerb, const CFileException& e) {
    CString text = CString("Cannot ") + pszVerb + " \"" + e.GetPath() + "\"";
    if (e.GetOsError() != 0) text += CString(": ") + std::strerror(e.GetOsError());
    AfxMessageBox(text + ".");
}

void ReportNoMemory(const char* pszVerb, const CString& strPath) {
    AfxMessageBox(CString("Not enough memory to ") + pszVerb + " \"" + strPath + "\".");
}

}  // namespace

void CDocument::SetPathName(const CString& strPathName) {
    std::error_code ec;
    const std::filesystem::path given(strPathName.str());
    const std::filesystem::path absolute = std::filesystem::absolute(given, ec);
    const std::filesystem::path& path = ec ? given : absolute;
    m_strPathName = CString(path.lexically_normal().string());
    m_strTitle = CString(path.filename().string());
}

void CDocument::AddView(CDocumentView* pView) {
    assert(std::find(m_views.begin(), m_views.end(), pView) == m_views.end());
    m_views.push_back(pView);
}

void CDocument::RemoveView(CDocumentView* pView) {
    const auto it = std::find(m_views.begin(), m_views.end(), pView);
    assert(it != m_views.end());
    if (it != m_views.end()) m_views.erase(it);
}

BOOL CDocument::OnNewDocument() {
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const CString& strPathName) {
    try {
        CFile file(strPathName);
        if (file.GetLength() != 0) {
            CArchive ar(file);
            Serialize(ar);
        }
    } catch (const CArchiveException&) {
        AfxMessageBox(kIdUnexpectedFileFormat);
        return FALSE;
    } catch (const CFileException& e) {
        ReportFileError(kOpenVerb, e);
        return FALSE;
    } catch (const std::bad_alloc&) {
        ReportNoMemory(kOpenVerb, strPathName);
        return FALSE;
    }
    SetPathName(strPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const CString& strPathName) {
    try {
        AtomicFileWriter writer(strPathName);
        CArchive ar(writer);
        Serialize(ar);
        writer.Commit();
    } catch (const CFileException& e) {
        ReportFileError(kSaveVerb, e);
        return FALSE;
    } catch (const std::bad_alloc&) {
        ReportNoMemory(kSaveVerb, strPathName);
        return FALSE;
    }
    SetPathName(strPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

#include "document/CQuillmarkDoc.h"

#include "document/DefaultTemplates.h"
#include "framework/core/CDocumentView.h"

void CQuillmarkDoc::Serialize(CArchive& ar) { m_fileInfo.Serialize(ar); }

BOOL CQuillmarkDoc::OnNewDocument() {
    m_fileInfo.m_strHFileHeader = CString(DefaultTemplates::kHFileHeader);
    m_fileInfo.m_strCppFileHeader = CString(DefaultTemplates::kCppFileHeader);
    return CDocument::OnNewDocument();
}

BOOL CQuillmarkDoc::OnSaveDocument(const CString& strPathName) {
    UpdateViewsData(TRUE);
    return CDocument::OnSaveDocument(strPathName);
}

void CQuillmarkDoc::UpdateViewsData(BOOL bSaveAndValidate) {
    for (CDocumentView* pView : GetViews()) pView->UpdateData(bSaveAndValidate);
}

BOOL CQuillmarkDoc::OnUpdateFileSave() const { return IsModified(); }

/*
 * Ties the pair of header templates to the document's life: new, open and save. The base class
 * does the file work and reaches the templates through Serialize, while the overrides add
 * defaults, a check of what was loaded and a collection of the views' text.
 */
#include "document/CQuillmarkDoc.h"

#include "document/DefaultTemplates.h"
#include "framework/core/CDocumentView.h"
#include "framework/core/MessageBoxService.h"
#include "resources/ResourceIds.h"

void CQuillmarkDoc::Serialize(CArchive& ar) { m_fileInfo.Serialize(ar); }

BOOL CQuillmarkDoc::OnNewDocument() {
    m_fileInfo.m_strHFileHeader = CString(DefaultTemplates::kHFileHeader);
    m_fileInfo.m_strCppFileHeader = CString(DefaultTemplates::kCppFileHeader);
    return CDocument::OnNewDocument();
}

BOOL CQuillmarkDoc::OnOpenDocument(const CString& strPathName) {
    if (!CDocument::OnOpenDocument(strPathName)) return FALSE;
    UINT nQuestion = 0;
    // Runs after the base class has opened the file, because the doubt is judged from the loaded
    // texts.
    switch (m_fileInfo.GetDoubt()) {
        case CQuillmarkFileInfo::Doubt::kNone:
            return TRUE;
        case CQuillmarkFileInfo::Doubt::kBytesAfterTexts:
            nQuestion = IDS_BYTES_AFTER_TEXTS;
            break;
        case CQuillmarkFileInfo::Doubt::kNotText:
            nQuestion = IDS_NOT_TEXT;
            break;
    }
    CString strQuestion;
    AfxFormatString1(strQuestion, nQuestion, GetPathName());
    // Any answer but Yes makes the opening fail.
    return AfxMessageBox(strQuestion, MB_YESNO) == IDYES;
}

BOOL CQuillmarkDoc::OnSaveDocument(const CString& strPathName) {
    // Must precede the base call, or edits still in the views would be missing from the file.
    UpdateViewsData(TRUE);
    return CDocument::OnSaveDocument(strPathName);
}

void CQuillmarkDoc::UpdateViewsData(BOOL bSaveAndValidate) {
    for (CDocumentView* pView : GetViews()) pView->UpdateData(bSaveAndValidate);
}

BOOL CQuillmarkDoc::OnUpdateFileSave() const { return IsModified(); }

/*
 * Settles which two header templates a run uses, and saves such a pair as a template document.
 * Unreadable input leaves here as a TemplatesError, while a save that is declined or fails is only
 * a false return.
 */
#include "cli/TemplateFiles.h"

#include "document/CQuillmarkDoc.h"
#include "document/DefaultTemplates.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "generation/GenerationSteps.h"

namespace {

CString TextOf(const std::string& strPath) {
    try {
        CFile file(CString(strPath), CFile::Accept::kStreamsToo);
        return CString(file.ReadToEnd());
    } catch (const CFileException& e) {
        throw TemplatesError(strPath + ": cannot be read: " + e.GetReason().str());
    }
}

}  // namespace

CQuillmarkFileInfo TemplatesInEffect(const GenOptions& options) {
    CQuillmarkFileInfo templates;
    if (options.strTemplates.empty()) {
        templates.m_strHFileHeader = CString(DefaultTemplates::kHFileHeader);
        templates.m_strCppFileHeader = CString(DefaultTemplates::kCppFileHeader);
    } else {
        CQuillmarkDoc doc;
        if (!doc.OnOpenStream(CString(options.strTemplates))) throw TemplatesError("");
        templates = doc.m_fileInfo;
    }
    // These come last so that a single file wins over either source above. Even with both files
    // given, a named template document is still opened first, and its failure ends the call before
    // they are read.
    if (!options.strHTemplate.empty()) templates.m_strHFileHeader = TextOf(options.strHTemplate);
    if (!options.strCppTemplate.empty()) {
        templates.m_strCppFileHeader = TextOf(options.strCppTemplate);
    }
    return templates;
}

bool WriteTemplateDocument(const CString& strPath, const CQuillmarkFileInfo& templates) {
    // Asked before anything is built, so a refusal ends the call with no save attempted.
    if (!MayReplace(strPath)) return false;
    CQuillmarkDoc doc;
    doc.m_fileInfo = templates;
    return doc.OnSaveDocument(strPath) != FALSE;
}

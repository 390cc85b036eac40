#include "cli/PreviewRun.h"

#include <optional>
#include <string>
#include <string_view>

#include "cli/ConsoleOutput.h"
#include "cli/UnifiedDiff.h"
#include "document/CQuillmarkFileInfo.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/FolderLock.h"
#include "generation/CGenFile.h"
#include "generation/GenerationSteps.h"

namespace {

// Every line end, LF or CR LF, becomes eol; a CR alone ends no line and stays.
void SetLineEnds(CString& strText, std::string_view eol) {
    std::string text;
    text.reserve(strText.view().size());
    for (const char ch : strText.view()) {
        if (ch == '\n') {
            if (text.ends_with('\r')) text.pop_back();
            text += eol;
        } else {
            text += ch;
        }
    }
    strText = CString(std::move(text));
}

// The text of an existing regular file; none for anything that cannot be compared.
std::optional<std::string> ExistingText(const CString& strPath) {
    try {
        CFile file(strPath);
        return file.ReadToEnd();
    } catch (const CFileException&) {
        return std::nullopt;
    }
}

struct Output {
    CString strPath;
    CGenFile* pText;
};

// Each file's diff against its new text, then its question; false at the first No.
bool ShowDiffsAndAsk(const Output (&outputs)[2], const GenOptions& options, bool bAsks) {
    for (const Output& output : outputs) {
        const std::optional<std::string> existing = ExistingText(output.strPath);
        if (existing || options.bDryRun) {
            ConsoleOutput::Print(UnifiedDiff(existing.value_or(""), output.pText->m_strText.view(),
                                             output.strPath.str()));
        }
        if (bAsks && !MayReplace(output.strPath)) return false;
    }
    return true;
}

}  // namespace

BOOL RunWithPreviews(ClassDescription& desc, const CQuillmarkFileInfo& templates,
                     const GenOptions& options) {
    if (!PrepareRun(desc)) return FALSE;
    const bool bAsks = !options.bDryRun || options.bYes || options.bNo;
    return RunReportingFailures([&] {
        const CString strHPath = HeaderPath(desc.m_spec);
        const CString strCppPath = ImplementationPath(desc.m_spec);
        // Questions come before the composition, as in the generation run, unless a diff has
        // to show the new text first.
        if (!options.bDiff && bAsks && !(MayReplace(strHPath) && MayReplace(strCppPath))) {
            return FALSE;
        }
        CGenFile hText;
        CGenFile cppText;
        const BOOL bComposed = ComposeTexts(desc, templates.m_strHFileHeader,
                                            templates.m_strCppFileHeader, hText, cppText);
        if (!options.strLineEnds.empty()) {
            const std::string_view eol = options.strLineEnds == "lf" ? "\n" : "\r\n";
            SetLineEnds(hText.m_strText, eol);
            SetLineEnds(cppText.m_strText, eol);
        }
        const Output outputs[] = {{strHPath, &hText}, {strCppPath, &cppText}};
        if (options.bDiff && !ShowDiffsAndAsk(outputs, options, bAsks)) return FALSE;
        if (options.bDryRun) {
            if (!options.bDiff) {
                for (const Output& output : outputs) {
                    ConsoleOutput::Print("==> " + output.strPath.str() + " <==\n" +
                                         output.pText->m_strText.str());
                }
            }
            return bComposed;
        }
        const FolderLock lock(strHPath);
        CGenFile cppFile(strCppPath.GetString());
        CGenFile hFile(strHPath.GetString());
        cppFile.m_strText = cppText.m_strText;
        hFile.m_strText = hText.m_strText;
        CGenFile::CommitBoth(hFile, cppFile);
        return bComposed;
    });
}

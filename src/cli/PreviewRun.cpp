#include "cli/PreviewRun.h"

#include <cstdio>
#include <optional>
#include <string>

#include "cli/UnifiedDiff.h"
#include "document/CQuillmarkFileInfo.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/FolderLock.h"
#include "generation/CGenFile.h"
#include "generation/GenerationSteps.h"

namespace {

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);  // before a question goes to standard error
}

// Every CR LF becomes LF.
void ToLf(CString& strText) {
    std::string text = strText.str();
    size_t write = 0;
    for (size_t read = 0; read < text.size(); ++read) {
        if (!(text[read] == '\r' && read + 1 < text.size() && text[read + 1] == '\n')) {
            text[write++] = text[read];
        }
    }
    text.resize(write);
    strText = CString(std::move(text));
}

// The text of an existing regular file; none for anything that cannot be compared.
std::optional<std::string> ExistingText(const CString& strPath) {
    try {
        CFile file(strPath);
        std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
        bytes.resize(file.Read(bytes.data(), bytes.size()));
        return bytes;
    } catch (const CFileException&) {
        return std::nullopt;
    }
}

struct Output {
    CString strPath;
    CGenFile* pText;
};

}  // namespace

BOOL RunWithPreviews(ClassDescription& desc, const CQuillmarkFileInfo& templates,
                     const GenOptions& options) {
    if (!PrepareRun(desc)) return FALSE;
    const bool bAsks = !options.bDryRun || options.bYes || options.bNo;
    return RunReportingFailures([&] {
        CGenFile hText;
        CGenFile cppText;
        const BOOL bComposed = ComposeTexts(desc, templates.m_strHFileHeader,
                                            templates.m_strCppFileHeader, hText, cppText);
        if (options.LfLineEnds()) {
            ToLf(hText.m_strText);
            ToLf(cppText.m_strText);
        }
        const Output outputs[] = {{HeaderPath(desc.m_spec), &hText},
                                  {ImplementationPath(desc.m_spec), &cppText}};
        for (const Output& output : outputs) {
            const std::optional<std::string> existing = ExistingText(output.strPath);
            const bool bShowsDiff = options.bDiff && (existing || options.bDryRun);
            if (bShowsDiff) {
                Print(UnifiedDiff(existing.value_or(""), output.pText->m_strText.view(),
                                  output.strPath.str()));
            }
            if (bAsks && !MayReplace(output.strPath)) return FALSE;
        }
        if (options.bDryRun) {
            if (!options.bDiff) {
                for (const Output& output : outputs) {
                    Print("==> " + output.strPath.str() + " <==\n" + output.pText->m_strText.str());
                }
            }
            return bComposed;
        }
        const FolderLock lock(outputs[0].strPath);
        CGenFile cppFile(outputs[1].strPath.GetString());
        CGenFile hFile(outputs[0].strPath.GetString());
        cppFile.m_strText = cppText.m_strText;
        hFile.m_strText = hText.m_strText;
        CGenFile::CommitBoth(hFile, cppFile);
        return bComposed;
    });
}

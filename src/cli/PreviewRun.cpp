#include "cli/PreviewRun.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli/ConsoleOutput.h"
#include "cli/UnifiedDiff.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"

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

// The new text against the file's; a dry run also shows a file that is not there yet.
void PrintDiff(const CString& strPath, const CString& strText, bool bDryRun) {
    const std::optional<std::string> existing = ExistingText(strPath);
    if (existing || bDryRun) {
        ConsoleOutput::Print(UnifiedDiff(existing.value_or(""), strText.view(), strPath.str()));
    }
}

void PrintText(const CString& strPath, const CString& strText) {
    ConsoleOutput::Print("==> " + strPath.str() + " <==\n" + strText.str());
}

}  // namespace

RunPreview PreviewOf(const GenOptions& options) {
    RunPreview preview;
    if (!options.Previews()) return preview;
    preview.bAsks = !options.bDryRun || options.bYes || options.bNo;
    preview.bShowsBeforeQuestions = options.bDiff;
    preview.bWrites = !options.bDryRun;
    if (!options.strLineEnds.empty()) {
        const std::string_view eol = options.strLineEnds == "lf" ? "\n" : "\r\n";
        preview.convert = [eol](CString& strText) { SetLineEnds(strText, eol); };
    }
    preview.show = PrintText;
    if (options.bDiff) {
        preview.show = [&options](const CString& strPath, const CString& strText) {
            PrintDiff(strPath, strText, options.bDryRun);
        };
    }
    return preview;
}

// The generation run: from a class description and two header templates to the two files.
#include "generation/Generate.h"

#include <cassert>
#include <functional>
#include <new>
#include <utility>

#include "framework/core/CFileException.h"
#include "framework/core/CPartialReplaceException.h"
#include "framework/core/FolderLock.h"
#include "framework/core/MessageBoxService.h"
#include "generation/CGenFile.h"
#include "generation/GenerationSteps.h"
#include "model/ClassDescription.h"
#include "resources/ResourceIds.h"

namespace {

// One of the run's two files. Its text is gathered without a file; the file is prepared at the
// commit, so that nothing is touched before the questions and the composition are done.
struct Output {
    CString strPath;
    CGenFile text{};
};

// The header first, as the files are asked about; a text composed already is shown before its
// question. FALSE at the first answer that is not Yes.
BOOL Ask(const RunPreview& preview, const Output (&outputs)[2]) {
    for (const Output& output : outputs) {
        if (preview.bShowsBeforeQuestions) preview.show(output.strPath, output.text.m_strText);
        if (preview.bAsks && !MayReplace(output.strPath)) return FALSE;
    }
    return TRUE;
}

// Both targets are checked first, the implementation before the header, then replaced
// together, or neither is.
void Commit(Output (&outputs)[2]) {
    CGenFile cppFile(outputs[1].strPath.GetString());
    CGenFile hFile(outputs[0].strPath.GetString());
    hFile.m_strText = std::move(outputs[0].text.m_strText);
    cppFile.m_strText = std::move(outputs[1].text.m_strText);
    CGenFile::CommitBoth(hFile, cppFile);
}

// Both files are written, or else each text is shown that was not shown before its question.
void Finish(const RunPreview& preview, Output (&outputs)[2]) {
    if (preview.bWrites) {
        Commit(outputs);
    } else if (!preview.bShowsBeforeQuestions) {
        for (const Output& output : outputs) preview.show(output.strPath, output.text.m_strText);
    }
}

// Runs the steps that touch files; a file failure shows "I/O Error" and lack of memory "No
// Memory", once, and gives FALSE. When a file could not be put back, the message names it. A
// file failure's account, "PATH: reason" as the system gave it, goes with the message for a
// service that shows it (AfxReportFailure).
BOOL RunReportingFailures(const std::function<BOOL()>& steps) {
    try {
        return steps();
    } catch (const CPartialReplaceException& e) {
        CString strIoError;
        CString strNotPutBack;
        strIoError.LoadString(IDS_IO_ERROR);
        strNotPutBack.LoadString(IDS_NOT_PUT_BACK);
        AfxReportFailure(strIoError + "\n" + ShownInMessage(e.GetChangedPaths()) + strNotPutBack,
                         e.what());
    } catch (const CFileException& e) {
        AfxReportFailure(IDS_IO_ERROR, e.what());
    } catch (const std::bad_alloc&) {
        AfxMessageBox(IDS_NO_MEMORY);
    }
    return FALSE;
}

}  // namespace

BOOL Generate(ClassDescription& desc, const CString& strHFileHeader,
              const CString& strCppFileHeader, const RunPreview& preview) {
    assert(preview.bAsks || !preview.bWrites);
    if (!PrepareRun(desc)) return FALSE;
    Output outputs[] = {{HeaderPath(desc)}, {ImplementationPath(desc)}};
    const auto compose = [&] {
        ComposeTexts(desc, strHFileHeader, strCppFileHeader, outputs[0].text, outputs[1].text);
        if (!preview.convert) return;
        for (Output& output : outputs) preview.convert(output.text.m_strText);
    };
    return RunReportingFailures([&] {
        // Held from before the questions to the commit: a file that another run wrote
        // meanwhile is found and asked about.
        const FolderLock lock(outputs[0].strPath);
        if (preview.bShowsBeforeQuestions) compose();
        if (!Ask(preview, outputs)) return FALSE;
        if (!preview.bShowsBeforeQuestions) compose();
        Finish(preview, outputs);
        return TRUE;
    });
}

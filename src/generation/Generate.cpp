// The generation run: from a class description and two header templates to the two files.
#include "generation/Generate.h"

#include "framework/core/FolderLock.h"
#include "generation/CGenFile.h"
#include "generation/GenerationSteps.h"
#include "model/ClassDescription.h"

BOOL Generate(ClassDescription& desc, const CString& strHFileHeader,
              const CString& strCppFileHeader) {
    if (!PrepareRun(desc)) return FALSE;
    const CString strHPath = HeaderPath(desc.m_spec);
    const CString strCppPath = ImplementationPath(desc.m_spec);
    if (!MayReplace(strHPath) || !MayReplace(strCppPath)) return FALSE;

    // Both files are replaced at the end or, on any failure, neither: the targets stay as they
    // were and the temporary files go with the CGenFile objects. Runs writing into the same
    // folder take turns, from the check of the targets to their replacement.
    return RunReportingFailures([&] {
        const FolderLock lock(strHPath);
        CGenFile cppFile(strCppPath.GetString());
        CGenFile hFile(strHPath.GetString());
        const BOOL bComposed = ComposeTexts(desc, strHFileHeader, strCppFileHeader, hFile, cppFile);
        CGenFile::CommitBoth(hFile, cppFile);
        return bComposed;
    });
}

// The generation run of one class: a batch of one, committed at once.
#include "generation/Generate.h"

#include "generation/GenerationBatch.h"

BOOL Generate(ClassDescription& desc, const CString& strHFileHeader,
              const CString& strCppFileHeader, const RunPreview& preview) {
    GenerationBatch batch;
    BOOL bWritten = TRUE;
    const BOOL bDone = batch.Run(desc, strHFileHeader, strCppFileHeader, preview,
                                 [&](BOOL bOutcome) { bWritten = bOutcome; });
    batch.Commit();
    return bDone && bWritten;
}

#include "framework/core/AtomicFileWriter.h"

#include "framework/core/CPartialReplaceException.h"
#include "framework/core/ReplacementFile.h"
#include "framework/core/SignalDeferral.h"

AtomicFileWriter::AtomicFileWriter(const CString& strTargetPath)
    : m_strTargetPath(strTargetPath), m_pFile(std::make_unique<ReplacementFile>(strTargetPath)) {}

AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Write(std::string_view bytes) { m_pFile->Write(bytes); }

void AtomicFileWriter::Finish() {
    if (m_bFinished) return;
    m_pFile->Finish();
    m_bFinished = true;
}

void AtomicFileWriter::Commit() {
    Finish();
    m_pFile->Commit();
}

void AtomicFileWriter::CommitTogether(AtomicFileWriter& first, AtomicFileWriter& second) {
    first.Finish();
    second.Finish();
    const SignalDeferral deferral;  // never stopped between the two
    first.Commit();
    try {
        second.Commit();
    } catch (const CFileException& failure) {
        CString strChanged = second.m_pFile->TargetChanged() ? second.m_strTargetPath : "";
        try {
            first.m_pFile->PutBack();
        } catch (const CFileException&) {
            strChanged = strChanged.IsEmpty() ? first.m_strTargetPath
                                              : first.m_strTargetPath + " and " + strChanged;
        }
        if (!strChanged.IsEmpty()) throw CPartialReplaceException(failure, strChanged);
        throw;
    }
}

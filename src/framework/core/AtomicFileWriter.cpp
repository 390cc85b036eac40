#include "framework/core/AtomicFileWriter.h"

#include <initializer_list>
#include <vector>

#include "framework/core/CPartialReplaceException.h"
#include "framework/core/CommitIntent.h"
#include "framework/core/ReplacementFile.h"
#include "framework/core/SignalDeferral.h"

AtomicFileWriter::AtomicFileWriter(const CString& strTargetPath)
    : m_strTargetPath(strTargetPath), m_pFile(std::make_unique<ReplacementFile>(strTargetPath)) {}

AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Write(std::string_view bytes) { m_pFile->Write(bytes); }

void AtomicFileWriter::Finish() {
    Ready();
    m_pFile->MakeDurable();
}

void AtomicFileWriter::Ready() {
    if (m_bReady) return;
    m_pFile->Finish();
    m_bReady = true;
}

namespace {

// Once committed, or failed, a file needs nothing more that it made: its temporary files, kept
// copies and folder lock go at once, before the signals held back are let through.
class Released {
public:
    explicit Released(std::initializer_list<std::unique_ptr<ReplacementFile>*> files)
        : m_files(files) {}
    ~Released() {
        for (std::unique_ptr<ReplacementFile>* pFile : m_files) pFile->reset();
    }
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;

private:
    std::vector<std::unique_ptr<ReplacementFile>*> m_files;
};

}  // namespace

void AtomicFileWriter::Commit() {
    Ready();
    const SignalDeferral deferral;
    const Released released{&m_pFile};
    CommitIntent intent{m_pFile.get()};
    m_pFile->MakeDurable();
    intent.MakeDurable();
    m_pFile->Commit();
    intent.Settle();
}

// Recorded and durable first, then committed: what a kill can cut is only the part the record
// tells the next run to undo. The new contents and the record go to the disk together, so that
// waiting for them costs one flush rather than three.
void AtomicFileWriter::CommitTogether(AtomicFileWriter& first, AtomicFileWriter& second) {
    first.Ready();
    second.Ready();
    const SignalDeferral deferral;  // never stopped between the two
    const Released released{&first.m_pFile, &second.m_pFile};
    CommitIntent intent{first.m_pFile.get(), second.m_pFile.get()};
    first.m_pFile->MakeDurable();
    second.m_pFile->MakeDurable();
    intent.MakeDurable();
    first.m_pFile->Commit();
    try {
        second.m_pFile->Commit();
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
    intent.Settle();
}

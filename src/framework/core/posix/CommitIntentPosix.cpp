#include <cerrno>
#include <vector>

#include "framework/core/CommitIntent.h"
#include "framework/core/posix/ReplacementFileState.h"

struct CommitIntent::Record {
    std::shared_ptr<const LockedFolder> pFolder;  // whose lock file holds the record
    std::string strFolder;                        // its path, for messages
};

CommitIntent::CommitIntent(std::span<ReplacementFile* const> files) {
    std::vector<IntentEntry> entries;
    const ReplacementFile::State* pFirst = nullptr;
    for (ReplacementFile* pFile : files) {
        ReplacementFile::State& state = *pFile->m_pState;
        IntentEntry entry;
        if (!state.PrepareRecord(entry)) continue;
        if (pFirst && pFirst->pLock != state.pLock) return;  // two folders: no one record
        pFirst = pFirst ? pFirst : &state;
        entries.push_back(entry);
    }
    // A rename or an exchange never leaves the name empty, nor do a link and a rename.
    if (!NeedsRecord(entries, RenameSteps::kOne)) return;
    const std::string record = EncodeIntentRecord(entries);
    auto pRecord = std::make_unique<Record>(Record{pFirst->pLock, pFirst->strFolder});
    if (!pRecord->pFolder->WriteRecord(record)) {
        const int error = errno;
        pRecord->pFolder->ClearRecord();
        throw CFileException(CString(pFirst->strFolder), error);
    }
    m_pRecord = std::move(pRecord);
}

const void* CommitIntent::FolderOf(const ReplacementFile& file) {
    return file.m_pState->pLock.get();
}

void CommitIntent::MakeDurable() {
    if (m_pRecord && !m_pRecord->pFolder->SyncRecord()) {
        throw CFileException(CString(m_pRecord->strFolder), errno);
    }
}

CommitIntent::~CommitIntent() {
    if (m_pRecord) m_pRecord->pFolder->ClearRecord();
}

// A sync that fails is not reported: the files are committed for everything but a power cut,
// and a run that said otherwise would call changed files unchanged.
void CommitIntent::Settle() {
    if (!m_pRecord) return;
    m_pRecord->pFolder->SyncFolder();
    m_pRecord->pFolder->ClearRecord();
    m_pRecord.reset();
}

// The record of a commit in progress is a file of its own on Windows (FolderRecovery.h), made
// and flushed before the first commit, removed once every file is committed. Its names and
// the record's own are in the folder of the files, which their folder lock covers.

#include <cwctype>
#include <vector>

#include "framework/core/CommitIntent.h"
#include "framework/core/Platform.h"
#include "framework/core/windows/FolderRecovery.h"
#include "framework/core/windows/ReplacementFileState.h"

namespace fs = std::filesystem;

namespace {

// Windows paths know no case.
bool SameFolder(const fs::path& a, const fs::path& b) {
    const std::wstring x = a.wstring();
    const std::wstring y = b.wstring();
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(),
                      [](wchar_t p, wchar_t q) { return std::towupper(p) == std::towupper(q); });
}

}  // namespace

struct CommitIntent::Record {
    fs::path file;
};

CommitIntent::CommitIntent(std::span<ReplacementFile* const> files) {
    std::vector<IntentEntry> entries;
    fs::path folder;
    for (ReplacementFile* pFile : files) {
        ReplacementFile::State& state = *pFile->m_pState;
        IntentEntry entry;
        if (!state.lock || !state.lock->IsHeld() || !state.PrepareRecord(entry)) continue;
        const fs::path own = state.target.parent_path();
        if (!folder.empty() && !SameFolder(folder, own)) return;  // two folders: no one record
        folder = own;
        entries.push_back(entry);
    }
    // ReplaceFileW moves the old file to its second name before the new one takes the name.
    if (!NeedsRecord(entries, RenameSteps::kTwo)) return;
    const std::string record = EncodeIntentRecord(entries);
    auto pRecord = std::make_unique<Record>(Record{IntentRecordPath(folder)});
    const HANDLE hFile = CreateFileW(pRecord->file.c_str(), GENERIC_WRITE, 0, nullptr,
                                     CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    DWORD nWritten = 0;
    const bool bWritten =
        hFile != INVALID_HANDLE_VALUE &&
        WriteFile(hFile, record.data(), static_cast<DWORD>(record.size()), &nWritten, nullptr) &&
        nWritten == record.size() && FlushFileBuffers(hFile);
    const int error = static_cast<int>(GetLastError());
    if (hFile != INVALID_HANDLE_VALUE) CloseHandle(hFile);
    if (!bWritten) {
        DeleteFileW(pRecord->file.c_str());
        throw CFileException(CString(Platform::Utf8FromPath(folder)), error);
    }
    m_pRecord = std::move(pRecord);
}

const void* CommitIntent::FolderOf(const ReplacementFile& file) {
    const ReplacementFile::State& state = *file.m_pState;
    return state.lock ? state.lock->Key() : nullptr;
}

void CommitIntent::MakeDurable() {}  // flushed as it was made

CommitIntent::~CommitIntent() {
    if (m_pRecord) DeleteFileW(m_pRecord->file.c_str());
}

// The replacements went through to the disk as they were made (MOVEFILE_WRITE_THROUGH, and
// ReplaceFileW's own); only the record is left to go.
void CommitIntent::Settle() {
    if (!m_pRecord) return;
    DeleteFileW(m_pRecord->file.c_str());
    m_pRecord.reset();
}

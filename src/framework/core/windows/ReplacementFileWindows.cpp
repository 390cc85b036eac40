// Replacing a file on Windows with its own primitives, keeping the POSIX part's rules where
// Windows has the concept. The target is opened for writing first, so that the system gives
// its verdict: a folder or a file with the read-only attribute is refused (ERROR_ACCESS_DENIED)
// before anything is written, as Linux refuses a file the user may not write. Links are
// followed to the file they name. A regular file with one name gets a temporary file in its
// folder, flushed to the disk and put in its place by ReplaceFileW, which keeps the target's
// attributes and security and keeps the old file under a second name until the replacement is
// final; a new file is moved to its name, writing through. A file with other hard links, or in
// a folder that takes no temporary file, is rewritten in place with its old bytes kept. A
// device or a pipe is written to, but a name that Windows keeps for a device (NUL, COM1, ...)
// is refused: it is no file the user can have meant. Temporary files are marked for deletion
// until the commit, so that the system removes them however the program ends; everything of
// the program's own in a folder is made with the folder locked (FolderLock), and a file
// rewritten in place keeps a flushed copy of its old bytes for the record of its commit
// (CommitIntent).

#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "framework/core/Platform.h"
#include "framework/core/windows/ReplacementFileState.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kReservedName = "a name Windows reserves for a device";
constexpr const char* kCannotTakeBack = "a device or FIFO cannot take back what it was given";

int LastError() { return static_cast<int>(GetLastError()); }

// ".qm" and eight random letters or digits: short, whatever the target's name.
std::wstring RandomName() {
    constexpr const wchar_t kAlphabet[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 s_random{std::random_device{}()};
    std::wstring name = L".qm";
    for (int i = 0; i < 8; ++i) name += kAlphabet[s_random() % (std::size(kAlphabet) - 1)];
    return name;
}

// pnWritten, when given, receives how many bytes went, also on failure.
bool WriteAll(HANDLE hFile, std::string_view bytes, size_t* pnWritten = nullptr) {
    size_t nTotal = 0;
    bool bWritten = true;
    while (nTotal < bytes.size()) {
        const DWORD nAsk = static_cast<DWORD>(
            std::min<size_t>(bytes.size() - nTotal, std::numeric_limits<DWORD>::max()));
        DWORD nWritten = 0;
        if (!WriteFile(hFile, bytes.data() + nTotal, nAsk, &nWritten, nullptr)) {
            bWritten = false;
            break;
        }
        nTotal += nWritten;
    }
    if (pnWritten) *pnWritten = nTotal;
    return bWritten;
}

bool ReadAll(HANDLE hFile, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        DWORD nGot = 0;
        if (!ReadFile(hFile, buffer, sizeof buffer, &nGot, nullptr)) return false;
        if (nGot == 0) return true;
        bytes.append(buffer, nGot);
    }
}

bool MarkForDeletion(HANDLE hFile, bool bDelete) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = bDelete ? TRUE : FALSE;
    return SetFileInformationByHandle(hFile, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

// The path of an open file with every link followed, or the given path when the system cannot
// say.
fs::path FinalPath(HANDLE hFile, const fs::path& given) {
    std::wstring final(MAX_PATH, L'\0');
    for (int i = 0; i < 2; ++i) {
        const DWORD n =
            GetFinalPathNameByHandleW(hFile, final.data(), static_cast<DWORD>(final.size()), 0);
        if (n == 0) return given;
        if (n < final.size()) {
            final.resize(n);
            return final;
        }
        final.resize(n);
    }
    return given;
}

}  // namespace

std::uint64_t IdOf(HANDLE hFile) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(hFile, &info)) return 0;
    return (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
}

ReplacementFile::State::~State() {
    DiscardTemporary();
    if (!kept.empty()) DeleteFileW(kept.c_str());
    if (hTarget != INVALID_HANDLE_VALUE) CloseHandle(hTarget);
}

void ReplacementFile::State::Prepare() {
    if (Platform::IsReservedFileName(strPath.view())) Fail(kReservedName);
    // Absolute, which Wine's ReplaceFileW needs, and in the long form where the path needs it.
    const fs::path given = Platform::SystemPath(strPath.view());
    target = given;
    hTarget = CreateFileW(given.c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hTarget != INVALID_HANDLE_VALUE) {
        PrepareExisting();
        return;
    }
    if (!Platform::IsNotFoundError(LastError())) Fail(LastError());
    road = Road::kNewFile;
    LockFolder();
    if (!CreateTemporary()) Fail(LastError());
    nTemporaryId = IdOf(hTemporary);
}

void ReplacementFile::State::LockFolder() {
    try {
        lock.emplace(CString(Platform::Utf8FromPath(target)));
    } catch (const CFileException& e) {
        Fail(e.GetReason().GetString());  // the target could not be written, for that reason
    }
}

void ReplacementFile::State::PrepareExisting() {
    switch (GetFileType(hTarget)) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_CHAR:
        case FILE_TYPE_PIPE:
            road = Road::kStream;
            return;
        default:
            Fail(kNotRegular);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(hTarget, &info)) Fail(LastError());
    // Windows refuses to open such a file for writing; Wine, run as root, may not.
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) Fail(ERROR_ACCESS_DENIED);
    target = FinalPath(hTarget, target);
    nTargetId = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    LockFolder();
    if (info.nNumberOfLinks == 1 && CreateTemporary()) {
        nTemporaryId = IdOf(hTemporary);
        road = Road::kReplace;
        CloseHandle(hTarget);
        hTarget = INVALID_HANDLE_VALUE;
        return;
    }
    road = Road::kInPlace;
    if (!ReadAll(hTarget, strOldBytes)) Fail(LastError());
}

// In the target's folder, marked for deletion until the commit.
bool ReplacementFile::State::CreateTemporary() {
    const fs::path folder = target.parent_path();
    for (;;) {
        temporary = folder / RandomName();
        hTemporary = CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hTemporary != INVALID_HANDLE_VALUE) break;
        if (GetLastError() != ERROR_FILE_EXISTS) {
            temporary.clear();
            return false;
        }
    }
    if (!MarkForDeletion(hTemporary, true)) {
        const DWORD error = GetLastError();
        DiscardTemporary();
        SetLastError(error);
        return false;
    }
    return true;
}

// Unmarked and closed, ready to be moved: from here on the program removes it itself.
void ReplacementFile::State::CloseTemporary() {
    if (!MarkForDeletion(hTemporary, false)) Fail(LastError());
    CloseHandle(hTemporary);
    hTemporary = INVALID_HANDLE_VALUE;
}

void ReplacementFile::State::DiscardTemporary() {
    if (hTemporary != INVALID_HANDLE_VALUE) {
        MarkForDeletion(hTemporary, true);
        CloseHandle(hTemporary);  // deletes it
        hTemporary = INVALID_HANDLE_VALUE;
    } else if (!temporary.empty()) {
        DeleteFileW(temporary.c_str());
    }
    temporary.clear();
}

// A flushed copy of the old bytes, from which the next run can put them back should this one
// be ended while it rewrites the file. Only where the folder is locked, so that the copy is
// known for what it is.
void ReplacementFile::State::KeepOldBytes() {
    if (!lock->IsHeld() || !kept.empty()) return;
    const fs::path copy = FreeName();
    const HANDLE hCopy = CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hCopy == INVALID_HANDLE_VALUE) Fail(LastError());
    kept = copy;
    const bool bKept = WriteAll(hCopy, strOldBytes) && FlushFileBuffers(hCopy);
    const int error = LastError();
    CloseHandle(hCopy);
    if (!bKept) Fail(error);
}

fs::path ReplacementFile::State::FreeName() const {
    fs::path name;
    do {
        name = target.parent_path() / RandomName();
    } while (GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES);
    return name;
}

void ReplacementFile::State::CommitNewFile() {
    CloseTemporary();
    // Never over an existing file: one that someone made meanwhile under the name stays theirs.
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        Fail(LastError());
    }
    temporary.clear();
}

void ReplacementFile::State::CommitReplace() {
    CloseTemporary();
    if (backup.empty()) backup = FreeName();
    if (!ReplaceFileW(target.c_str(), temporary.c_str(), backup.c_str(),
                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        // Only this one leaves the target under the backup name; with the other failures, a
        // backup name given, both files keep their own names and the target is untouched.
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
            bChanged = !MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        }
        Fail(static_cast<int>(error));
    }
    temporary.clear();
    kept = backup;
}

bool ReplacementFile::State::PrepareRecord(IntentEntry& entry) {
    entry.strName = Platform::Utf8FromPath(target.filename());
    entry.strTemporary = Platform::Utf8FromPath(temporary.filename());
    switch (road) {
        case Road::kNewFile:
            entry.kind = IntentEntry::Kind::kNew;
            entry.nNewId = nTemporaryId;
            return true;
        case Road::kReplace:
            if (backup.empty()) backup = FreeName();
            entry.kind = IntentEntry::Kind::kRename;
            entry.strKept = Platform::Utf8FromPath(backup.filename());
            entry.nOldId = nTargetId;
            entry.nNewId = nTemporaryId;
            return true;
        case Road::kInPlace:
            if (kept.empty()) return false;
            entry.kind = IntentEntry::Kind::kRewrite;
            entry.strTemporary.clear();
            entry.strKept = Platform::Utf8FromPath(kept.filename());
            entry.nOldId = nTargetId;
            entry.nNewLength = strNewBytes.size();
            entry.nNewFingerprint = IntentFingerprint(strNewBytes);
            return true;
        case Road::kStream:
            return false;
    }
    return false;
}

bool ReplacementFile::State::Rewrite(std::string_view bytes) const {
    LARGE_INTEGER start{};
    return SetFilePointerEx(hTarget, start, nullptr, FILE_BEGIN) && WriteAll(hTarget, bytes) &&
           SetEndOfFile(hTarget) && FlushFileBuffers(hTarget);
}

ReplacementFile::ReplacementFile(const CString& strPath)
    : m_pState(std::make_unique<State>(strPath)) {
    m_pState->Prepare();
}

ReplacementFile::~ReplacementFile() = default;

void ReplacementFile::Write(std::string_view bytes) {
    State& s = *m_pState;
    if (s.road == Road::kInPlace || s.road == Road::kStream) {
        s.strNewBytes.append(bytes);
    } else if (!WriteAll(s.hTemporary, bytes)) {
        s.Fail(LastError());
    }
}

void ReplacementFile::Finish() {
    State& s = *m_pState;
    if (s.hTemporary != INVALID_HANDLE_VALUE && !FlushFileBuffers(s.hTemporary)) {
        s.Fail(LastError());
    }
    if (s.road == Road::kInPlace) s.KeepOldBytes();
}

// Finish() flushed everything already: Windows has no way to start a flush and wait later.
void ReplacementFile::MakeDurable() {}

void ReplacementFile::MakeDurableTogether(std::span<ReplacementFile* const>) {}

void ReplacementFile::Commit() {
    State& s = *m_pState;
    switch (s.road) {
        case Road::kNewFile:
            s.CommitNewFile();
            break;
        case Road::kReplace:
            s.CommitReplace();
            break;
        case Road::kInPlace:
            if (!s.Rewrite(s.strNewBytes)) {
                const int error = LastError();
                s.bChanged = !s.Rewrite(s.strOldBytes);
                s.Fail(error);
            }
            break;
        case Road::kStream:
            if (!WriteAll(s.hTarget, s.strNewBytes, &s.nGiven)) {
                s.bChanged = s.nGiven > 0;  // a device that took nothing is as it was
                s.Fail(LastError());
            }
            break;
    }
}

void ReplacementFile::PutBack() {
    State& s = *m_pState;
    switch (s.road) {
        case Road::kNewFile: {
            // Only the file this commit made: open it, check that it is ours, delete it.
            const HANDLE hFile = CreateFileW(
                s.target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (hFile == INVALID_HANDLE_VALUE) s.Fail(LastError());
            const bool bOurs = IdOf(hFile) == s.nTemporaryId;
            const bool bDeleted = !bOurs || MarkForDeletion(hFile, true);
            const int error = LastError();
            CloseHandle(hFile);
            if (!bDeleted) s.Fail(error);
            break;
        }
        case Road::kReplace:
            if (!MoveFileExW(s.kept.c_str(), s.target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                s.Fail(LastError());
            }
            s.kept.clear();
            break;
        case Road::kInPlace:
            if (!s.Rewrite(s.strOldBytes)) {
                s.bChanged = true;
                s.Fail(LastError());
            }
            break;
        case Road::kStream:
            if (s.nGiven == 0) break;
            s.bChanged = true;
            s.Fail(kCannotTakeBack);
    }
}

bool ReplacementFile::TargetChanged() const { return m_pState->bChanged; }

// Windows' temporary files always have a name, and a commit keeps the old file under a second
// one: there is no other road to take.
void ReplacementFile::AllowUnnamedTemporaries(bool) {}
void ReplacementFile::AllowNameExchange(bool) {}

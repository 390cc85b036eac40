/*
 * Brings a folder back to order after a program stopped in the middle of a commit. RecoverFolder
 * first has the record read, checked for its owner, decoded and passed to CompleteIntent, which
 * reaches the folder through WindowsIntentFolder, an adapter that takes plain names and compares
 * file ids before it reads or rewrites. Then it deletes the leftover temporary files. That order
 * matters: the record may name those files, so they must outlast its completion.
 */
#include <string>
#include <vector>

#include "framework/core/IntentRecord.h"
#include "framework/core/Platform.h"
#include "framework/core/windows/FolderRecovery.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kRecordName = L".qm.intent";

// Appends until a read succeeds with zero bytes, which marks the end of the file. On false, bytes
// may hold a part of the content.
bool ReadAll(HANDLE hFile, std::string& bytes) {
    char buffer[65536];
    for (DWORD nGot = 0;; bytes.append(buffer, nGot)) {
        if (!ReadFile(hFile, buffer, sizeof buffer, &nGot, nullptr)) return false;
        if (nGot == 0) return true;
    }
}

// The folder's entries by their names in UTF-8, each act only on the file a name is known to
// hold. A name that is not a plain entry (a separator, a stream) names nothing.
class WindowsIntentFolder final : public IntentFolder {
public:
    explicit WindowsIntentFolder(fs::path folder) : m_folder(std::move(folder)) {}

    // Joins the two halves of the file index: high 2 and low 5 give 0x200000005. Zero stands for a
    // missing name, a folder or a failed query.
    std::uint64_t IdAt(const std::string& strName) const override {
        const HANDLE hFile = Open(strName, 0);
        if (hFile == INVALID_HANDLE_VALUE) return 0;
        BY_HANDLE_FILE_INFORMATION info{};
        const bool bFile = GetFileInformationByHandle(hFile, &info) &&
                           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        CloseHandle(hFile);
        return bFile ? (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow : 0;
    }

    // Zero is refused first, since IdAt gives it for a missing name too and the two would seem to
    // match.
    std::optional<std::string> Read(const std::string& strName, std::uint64_t nId) const override {
        if (nId == 0 || IdAt(strName) != nId) return std::nullopt;
        const HANDLE hFile = Open(strName, GENERIC_READ);
        std::string bytes;
        const bool bRead = hFile != INVALID_HANDLE_VALUE && ReadAll(hFile, bytes);
        if (hFile != INVALID_HANDLE_VALUE) CloseHandle(hFile);
        return bRead ? std::optional(bytes) : std::nullopt;
    }

    void Remove(const std::string& strName) override {
        if (const fs::path path = PathOf(strName); !path.empty()) DeleteFileW(path.c_str());
    }

    bool Rename(const std::string& strFrom, const std::string& strTo) override {
        return Move(strFrom, strTo, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }

    // Without MOVEFILE_REPLACE_EXISTING the move fails when strTo is taken, so an existing file
    // there is never overwritten.
    bool RenameToFree(const std::string& strFrom, const std::string& strTo) override {
        return Move(strFrom, strTo, MOVEFILE_WRITE_THROUGH);
    }

    // Writes from the start and cuts the file only after the whole content went in: 10 bytes over
    // a file of 25 leave 10. After a short write the length is not cut.
    void Rewrite(const std::string& strName, std::uint64_t nId, std::string_view bytes) override {
        if (IdAt(strName) != nId) return;
        const HANDLE hFile = Open(strName, GENERIC_WRITE);
        if (hFile == INVALID_HANDLE_VALUE) return;
        DWORD nWritten = 0;
        if (WriteFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &nWritten, nullptr) &&
            nWritten == bytes.size()) {
            SetEndOfFile(hFile);
            FlushFileBuffers(hFile);
        }
        CloseHandle(hFile);
    }

private:
    bool Move(const std::string& strFrom, const std::string& strTo, DWORD nFlags) const {
        const fs::path from = PathOf(strFrom);
        const fs::path to = PathOf(strTo);
        return !from.empty() && !to.empty() && MoveFileExW(from.c_str(), to.c_str(), nFlags);
    }

    // An empty path means the name was refused, and callers must test for it. "..\x" would leave
    // the folder and "a:b" would name a stream, so both are refused.
    fs::path PathOf(const std::string& strName) const {
        if (strName.empty() || strName.find_first_of("\\/:") != std::string::npos) return {};
        return m_folder / Platform::PathFromUtf8(strName);
    }

    // The backup flag lets a folder open, so that IdAt can see it is one; the reparse flag opens a
    // link itself, not the file it leads to. Access 0 is enough to query the id.
    HANDLE Open(const std::string& strName, DWORD nAccess) const {
        const fs::path path = PathOf(strName);
        if (path.empty()) return INVALID_HANDLE_VALUE;
        return CreateFileW(
            path.c_str(), nAccess, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    }

    fs::path m_folder;
};

// Whether this user owns the file: a record is trusted only from its own user.
bool IsOwnFile(HANDLE hFile) {
    // Points into pDescriptor, so the descriptor may be freed only after EqualSid has compared the
    // two.
    PSID pOwner = nullptr;
    PSECURITY_DESCRIPTOR pDescriptor = nullptr;
    if (GetSecurityInfo(hFile, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &pOwner, nullptr,
                        nullptr, nullptr, &pDescriptor) != ERROR_SUCCESS) {
        return false;
    }
    HANDLE hToken = nullptr;
    // Larger than TOKEN_USER because the SID its pointer refers to is stored in the same buffer.
    alignas(TOKEN_USER) unsigned char user[256];
    DWORD nSize = 0;
    const bool bOwn = OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &hToken) &&
                      GetTokenInformation(hToken, TokenUser, user, sizeof user, &nSize) &&
                      EqualSid(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, pOwner);
    if (hToken) CloseHandle(hToken);
    LocalFree(pDescriptor);
    return bOwn;
}

// A record another user left stays, with the files it names: theirs to complete. False then.
bool CompleteRecord(const fs::path& folder) {
    const fs::path record = IntentRecordPath(folder);
    // READ_CONTROL is what allows the owner to be queried through this handle.
    const HANDLE hRecord = CreateFileW(record.c_str(), GENERIC_READ | READ_CONTROL, FILE_SHARE_READ,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hRecord == INVALID_HANDLE_VALUE) return true;
    std::string bytes;
    const bool bOwn = IsOwnFile(hRecord);
    const bool bRead = bOwn && ReadAll(hRecord, bytes);
    CloseHandle(hRecord);
    if (!bOwn) return false;
    if (!bRead) return true;
    // A record that does not decode changes no file and is just deleted below.
    if (const auto entries = DecodeIntentRecord(bytes)) {
        WindowsIntentFolder intentFolder(folder);
        CompleteIntent(intentFolder, *entries);
    }
    // Deleted last: if the program is stopped during CompleteIntent, the record is still there for
    // the next recovery.
    DeleteFileW(record.c_str());
    return true;
}

}  // namespace

fs::path IntentRecordPath(const fs::path& folder) { return folder / kRecordName; }

void RecoverFolder(const fs::path& folder) {
    if (!CompleteRecord(folder)) return;
    // Names are gathered first and deleted once the search is closed, so the listing is not
    // changed while it is being walked.
    std::vector<fs::path> left;
    WIN32_FIND_DATAW found{};
    const HANDLE hFind = FindFirstFileW((folder / L".qm*").c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE) return;
    do {
        const bool bFile = !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        // The search pattern only narrows the candidates; IsTemporaryName decides which of them
        // go.
        if (bFile && IsTemporaryName(Platform::Utf8FromPath(found.cFileName))) {
            left.push_back(folder / found.cFileName);
        }
    } while (FindNextFileW(hFind, &found));
    FindClose(hFind);
    for (const fs::path& path : left) DeleteFileW(path.c_str());
}

// A folder's lock on Windows: an exclusive byte-range lock on ".qm.lock" in the folder, opened
// for writing, which only a user who may write the folder can make or open. The file is
// marked for deletion when its last handle closes, so that the system removes it however the
// program ends. Every time the lock is taken anew, what a program ended meanwhile left is
// completed and removed (FolderRecovery.h): no file of the program's own is made in a folder
// but with its lock held.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "framework/core/FolderLock.h"
#include "framework/core/FolderLockWait.h"
#include "framework/core/Platform.h"
#include "framework/core/windows/FolderRecovery.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <windows.h>

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kLockName = L".qm.lock";

class HeldLock {
public:
    explicit HeldLock(HANDLE hFile) : m_hFile(hFile) {}
    ~HeldLock() { CloseHandle(m_hFile); }  // the lock and the file go with the handle
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    HANDLE m_hFile;
};

// The folders this process holds, so that a second lock of one shares the first: two handles
// of one lock file would wait for each other.
std::map<std::wstring, std::weak_ptr<const HeldLock>> g_held;

enum class Attempt { kTaken, kBusy, kNotLockable };

Attempt TryLock(const fs::path& lockFile, HANDLE& hFile) {
    hFile = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        // A lock file about to go (its holder closed it) refuses to open; one this user may not
        // open at all means the folder is not the user's to write.
        const bool bPending = GetLastError() == ERROR_ACCESS_DENIED &&
                              GetFileAttributesW(lockFile.c_str()) != INVALID_FILE_ATTRIBUTES;
        return bPending ? Attempt::kBusy : Attempt::kNotLockable;
    }
    OVERLAPPED start{};
    if (LockFileEx(hFile, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
        return Attempt::kTaken;
    }
    const DWORD error = GetLastError();
    CloseHandle(hFile);
    hFile = INVALID_HANDLE_VALUE;
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Attempt::kBusy
                                                                      : Attempt::kNotLockable;
}

// The folder's identity, its volume and its number there, whatever path names it (a final
// path's "\\?\" form, another letter case, a short name); none for a folder that cannot be
// opened.
std::optional<std::wstring> FolderKey(const fs::path& folder) {
    const HANDLE hFolder =
        CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (hFolder == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool bKnown = GetFileInformationByHandle(hFolder, &info);
    CloseHandle(hFolder);
    if (!bKnown) return std::nullopt;
    return std::to_wstring(info.dwVolumeSerialNumber) + L":" +
           std::to_wstring(info.nFileIndexHigh) + L":" + std::to_wstring(info.nFileIndexLow);
}

}  // namespace

FolderLock::FolderLock(const CString& strPathInFolder, Waiting waiting) {
    const fs::path folder = Platform::RealPath(strPathInFolder.view()).parent_path();
    const fs::path lockFile = Platform::SystemPath(Platform::Utf8FromPath(folder / kLockName));
    const std::optional<std::wstring> key = FolderKey(lockFile.parent_path());
    if (!key) return;  // no folder there: nothing to lock, and the writing says what is wrong
    std::weak_ptr<const HeldLock>& held = g_held[*key];
    if (auto pHeld = held.lock()) {
        m_pHeld = pHeld;
        return;
    }
    HANDLE hFile = INVALID_HANDLE_VALUE;
    bool bLockable = true;
    const bool bTaken = WaitForFolderLock(
        CString(Platform::Utf8FromPath(folder)),
        [&] {
            const Attempt attempt = TryLock(lockFile, hFile);
            bLockable = attempt != Attempt::kNotLockable;
            return attempt != Attempt::kBusy;
        },
        waiting == Waiting::kWait);
    m_bBusy = !bTaken;
    if (!bTaken || !bLockable) return;
    auto pHeld = std::make_shared<const HeldLock>(hFile);
    RecoverFolder(lockFile.parent_path());
    held = pHeld;
    m_pHeld = pHeld;
}

FolderLock::~FolderLock() = default;

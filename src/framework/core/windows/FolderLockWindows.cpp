// A folder's lock on Windows: an exclusive byte-range lock on ".qm.lock" in the folder, opened
// for writing, which only a user who may write the folder can make or open. The file is
// marked for deletion when its last handle closes, so that the system removes it however the
// program ends; nothing is ever left for a later run to find.

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "framework/core/FolderLock.h"
#include "framework/core/FolderLockWait.h"
#include "framework/core/Platform.h"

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
// of one lock file would wait for each other. Keyed by the lock file's path in upper case, as
// Windows paths know no case.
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

std::wstring Key(const fs::path& lockFile) {
    std::wstring key = lockFile.wstring();
    CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
    return key;
}

}  // namespace

FolderLock::FolderLock(const CString& strPathInFolder) {
    fs::path folder = Platform::PathFromUtf8(strPathInFolder.view()).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    const fs::path absolute = fs::weakly_canonical(folder, ec);
    const fs::path lockFile = (ec ? folder : absolute) / kLockName;
    std::weak_ptr<const HeldLock>& held = g_held[Key(lockFile)];
    if (auto pHeld = held.lock()) {
        m_pHeld = pHeld;
        return;
    }
    HANDLE hFile = INVALID_HANDLE_VALUE;
    bool bLockable = true;
    WaitForFolderLock(CString(Platform::Utf8FromPath(folder)), [&] {
        const Attempt attempt = TryLock(lockFile, hFile);
        bLockable = attempt != Attempt::kNotLockable;
        return attempt != Attempt::kBusy;
    });
    if (!bLockable) return;
    auto pHeld = std::make_shared<const HeldLock>(hFile);
    held = pHeld;
    m_pHeld = pHeld;
}

FolderLock::~FolderLock() = default;

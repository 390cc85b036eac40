#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <utility>

#include "framework/core/FolderLock.h"
#include "framework/core/FolderLockWait.h"
#include "framework/core/posix/FileBytes.h"
#include "framework/core/posix/IntentFolderPosix.h"
#include "framework/core/posix/LockedFolder.h"
#include "framework/core/posix/NamedTemporaries.h"

namespace {

constexpr const char* kLockName = ".qm.lock";

using FolderKey = std::pair<dev_t, ino_t>;

// The folders this process holds, so that a second lock of one shares the first: two open
// file descriptions of one lock file would wait for each other.
std::map<FolderKey, std::weak_ptr<const LockedFolder>> g_held;

// Read and write for whoever may write the folder, and for nobody else: the lock file
// carries the folder's verdict on who takes part. The umask would take that from the group.
mode_t LockFileMode(const struct stat& folder) {
    const mode_t write = folder.st_mode & 0222;
    return write | (write << 1);
}

enum class Attempt { kTaken, kBusy, kAgain, kNotLockable };

struct LockFile {
    int fd = -1;
    bool bCreated = false;  // by this attempt: no run was left holding it
};

bool SameFileAtName(int nFolder, int fd) {
    struct stat atName {};
    struct stat opened {};
    return fstatat(nFolder, kLockName, &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(fd, &opened) == 0 && atName.st_dev == opened.st_dev &&
           atName.st_ino == opened.st_ino;
}

// Opens the lock file, making it when there is none; never follows a link, never blocks.
Attempt OpenLockFile(int nFolder, const struct stat& folder, LockFile& file) {
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    file.fd = openat(nFolder, kLockName, kFlags | O_CREAT | O_EXCL, 0600);
    file.bCreated = file.fd >= 0;
    if (file.bCreated) {
        fchmod(file.fd, LockFileMode(folder));
        return Attempt::kTaken;
    }
    if (errno != EEXIST) return Attempt::kNotLockable;
    file.fd = openat(nFolder, kLockName, kFlags);
    if (file.fd >= 0) return Attempt::kTaken;
    if (errno == ENOENT) return Attempt::kAgain;  // let go of meanwhile
    // A lock file this user cannot open: another's, held or left; a writer of the folder waits.
    const bool bWriter = faccessat(nFolder, ".", W_OK | X_OK, AT_EACCESS) == 0;
    return bWriter && errno == EACCES ? Attempt::kBusy : Attempt::kNotLockable;
}

Attempt TryLock(int nFolder, const struct stat& folder, LockFile& file) {
    const Attempt opened = OpenLockFile(nFolder, folder, file);
    if (opened != Attempt::kTaken) return opened;
    struct stat st {};
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    Attempt result = Attempt::kTaken;
    if (fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = Attempt::kNotLockable;
    } else if (fcntl(file.fd, F_OFD_SETLK, &lock) != 0) {
        result = errno == EAGAIN || errno == EACCES ? Attempt::kBusy : Attempt::kNotLockable;
    } else if (!SameFileAtName(nFolder, file.fd)) {
        result = Attempt::kAgain;  // let go of and removed between the open and the lock
    }
    if (result != Attempt::kTaken) {
        close(file.fd);
        file.fd = -1;
    }
    return result;
}

bool IsOwnFile(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && st.st_uid == geteuid();
}

}  // namespace

LockedFolder::LockedFolder(int nFolder) : m_nFolder(fcntl(nFolder, F_DUPFD_CLOEXEC, 0)) {}

// The file goes before the lock does, so that whoever opened it meanwhile finds, once it holds
// the lock, that the name is no longer its file, and tries again. A record still in it (one
// another user left, or one whose recovery was cut short) stays for the next run.
LockedFolder::~LockedFolder() {
    NamedTemporaries::Remove(m_nTicket);
    if (m_nLock >= 0) {
        struct stat st {};
        if (fstat(m_nLock, &st) == 0 && st.st_size == 0 && SameFileAtName(m_nFolder, m_nLock)) {
            unlinkat(m_nFolder, kLockName, 0);
        }
        close(m_nLock);
    }
    if (m_nSync >= 0) close(m_nSync);
    if (m_nFolder >= 0) close(m_nFolder);
}

LockedFolder::Taken LockedFolder::Take(const CString& strFolder, bool bWait) {
    struct stat folder {};
    if (m_nFolder < 0 || fstat(m_nFolder, &folder) != 0) return Taken::kNotLockable;
    LockFile file;
    bool bLockable = true;
    const auto tryLock = [&] {
        for (;;) {
            switch (TryLock(m_nFolder, folder, file)) {
                case Attempt::kTaken:
                    return true;
                case Attempt::kBusy:
                    return false;
                case Attempt::kAgain:
                    continue;
                case Attempt::kNotLockable:
                    bLockable = false;
                    return true;
            }
        }
    };
    const bool bTaken = WaitForFolderLock(strFolder, tryLock, bWait);
    if (!bTaken) return Taken::kBusy;
    if (!bLockable) return Taken::kNotLockable;
    m_nLock = file.fd;
    m_bOwnRecords = IsOwnFile(m_nLock);
    m_nSync = openat(m_nFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!file.bCreated) Recover();
    if (m_bOwnRecords) {
        m_nTicket = NamedTemporaries::Add(m_nFolder, kLockName, NamedTemporaries::Kind::kLockFile);
    }
    return Taken::kYes;
}

bool LockedFolder::WriteRecord(std::string_view record) const {
    if (!FileBytes::WriteAt(m_nLock, record, 0) ||
        !FileBytes::Truncate(m_nLock, static_cast<off_t>(record.size()))) {
        return false;
    }
    FileBytes::StartSync(m_nLock);
    return true;
}

bool LockedFolder::SyncRecord() const { return FileBytes::Sync(m_nLock) && SyncFolder(); }

void LockedFolder::ClearRecord() const { FileBytes::Truncate(m_nLock, 0); }

bool LockedFolder::SyncFolder() const { return m_nSync < 0 || FileBytes::Sync(m_nSync); }

// With the lock held, every file of the program's own in the folder was left by a run that
// ended holding it: nothing alive makes them. A record of another user's is that user's to
// complete, with the files it names.
void LockedFolder::Recover() const {
    std::string record;
    if (!FileBytes::ReadAll(m_nLock, record)) return;
    if (!record.empty()) {
        if (!m_bOwnRecords) return;
        if (const auto entries = DecodeIntentRecord(record)) CompleteIntentIn(m_nFolder, *entries);
        SyncFolder();
        ClearRecord();
    }
    const int nList = openat(m_nFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* pList = nList >= 0 ? fdopendir(nList) : nullptr;
    if (!pList) {
        if (nList >= 0) close(nList);
        return;
    }
    while (const dirent* pEntry = readdir(pList)) {
        struct stat st {};
        if (IsTemporaryName(pEntry->d_name) &&
            fstatat(m_nFolder, pEntry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode)) {
            unlinkat(m_nFolder, pEntry->d_name, 0);
        }
    }
    closedir(pList);
}

std::shared_ptr<const LockedFolder> LockFolder(int nFolder, const CString& strFolder,
                                               bool* pbBusy) {
    struct stat folder {};
    if (fstat(nFolder, &folder) != 0) return nullptr;
    std::weak_ptr<const LockedFolder>& held = g_held[{folder.st_dev, folder.st_ino}];
    if (auto pHeld = held.lock()) return pHeld;
    auto pLocked = std::make_shared<LockedFolder>(nFolder);
    switch (pLocked->Take(strFolder, pbBusy == nullptr)) {
        case LockedFolder::Taken::kYes:
            held = pLocked;
            return pLocked;
        case LockedFolder::Taken::kBusy:
            *pbBusy = true;
            return nullptr;
        case LockedFolder::Taken::kNotLockable:
            return nullptr;
    }
    return nullptr;
}

FolderLock::FolderLock(const CString& strPathInFolder, Waiting waiting) {
    std::filesystem::path folder = std::filesystem::path(strPathInFolder.str()).parent_path();
    if (folder.empty()) folder = ".";
    const int nFolder = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (nFolder < 0) return;
    try {
        m_pHeld = LockFolder(nFolder, CString(folder.string()),
                             waiting == Waiting::kWait ? nullptr : &m_bBusy);
    } catch (...) {
        close(nFolder);
        throw;
    }
    close(nFolder);
}

FolderLock::~FolderLock() = default;

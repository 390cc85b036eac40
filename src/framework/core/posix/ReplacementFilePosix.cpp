// Replacing a file on POSIX systems, after the strategy of the most trusted desktop file
// layers: follow links, never rename over what is not a regular file, rename a complete and
// durable temporary file only where the file stays what it was (owner, group, mode, extended
// attributes and ACLs), otherwise rewrite in place, checking that the file took the bytes.
// Every file of the program's own in the folder is made with the folder locked.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/SignalDeferral.h"
#include "framework/core/posix/ExtendedAttributes.h"
#include "framework/core/posix/FileBytes.h"
#include "framework/core/posix/NamedTemporaries.h"
#include "framework/core/posix/ReplacementFileState.h"

namespace {

constexpr int kMaxLinks = 40;  // the system's own limit on a chain of links
constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kFifoWithoutReader = "a FIFO that no program reads";
constexpr const char* kCannotTakeBack = "a device or FIFO cannot take back what it was given";
constexpr const char* kPartlyKept = "the file kept only part of what was written";
constexpr int kShortResult = -1;  // an error of the routine's own: the file kept less

bool g_bUnnamedAllowed = true;
bool g_bExchangeAllowed = true;

// A link's destination as a path from where the link is.
std::string Destination(const std::string& strLink, const std::string& strContent) {
    if (strContent.starts_with('/')) return strContent;
    const size_t slash = strLink.rfind('/');
    return slash == std::string::npos ? strContent : strLink.substr(0, slash + 1) + strContent;
}

// The path with every link followed; a dangling link gives its missing destination. Returns
// 0, or ELOOP for a chain that does not end.
int ResolveLinks(std::string& strPath) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (lstat(strPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::string content(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = readlink(strPath.c_str(), content.data(), content.size());
        if (n < 0) return errno;
        content.resize(static_cast<size_t>(n));
        strPath = Destination(strPath, content);
    }
    return ELOOP;
}

ino_t InodeOf(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 ? st.st_ino : 0;
}

}  // namespace

void TemporaryName::Set(int nFolder, std::string name) {
    strName = std::move(name);
    nTicket = NamedTemporaries::Add(nFolder, strName.c_str());
}

void TemporaryName::Forget() {
    NamedTemporaries::Remove(nTicket);
    nTicket = -1;
    strName.clear();
}

void TemporaryName::RemoveFrom(int nFolder) {
    if (strName.empty()) return;
    unlinkat(nFolder, strName.c_str(), 0);
    Forget();
}

ReplacementFile::State::~State() {
    DiscardTemporary();
    if (nKept >= 0) ::close(nKept);
    kept.RemoveFrom(nFolder);
    if (nTarget >= 0) ::close(nTarget);
    if (nFolder >= 0 && !pLock) ::close(nFolder);  // else the lock's
}

void ReplacementFile::State::FailWith(int nError) const {
    if (nError == kShortResult) Fail(kPartlyKept);
    Fail(nError);
}

// The folder is locked before anything of the program's own is made in it.
void ReplacementFile::State::OpenFolder(const std::string& strResolved) {
    const size_t slash = strResolved.rfind('/');
    strFolder = slash == std::string::npos ? "." : strResolved.substr(0, slash);
    if (strFolder.empty()) strFolder = "/";
    strName = slash == std::string::npos ? strResolved : strResolved.substr(slash + 1);
    nFolder = ::open(strFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (nFolder < 0) Fail(errno);
    if (strName.empty()) Fail(EISDIR);  // a path ending in a slash names a folder
    try {
        pLock = LockFolder(nFolder, CString(strFolder));
    } catch (const CFileException& e) {
        Fail(e.GetReason().GetString());  // the target could not be written, for that reason
    }
    // The same folder: the lock is found by the folder's identity. Pairs waiting in a batch
    // then hold one descriptor a folder, not one a file.
    if (pLock) {
        ::close(nFolder);
        nFolder = pLock->Folder();
    }
}

void ReplacementFile::State::Prepare() {
    if (fstatat(nFolder, strName.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        PrepareExisting();
        return;
    }
    if (errno != ENOENT) Fail(errno);
    road = Road::kNewFile;
    CreateTemporary(0666);  // the umask applies
}

// A regular file nobody may write is read-only by its owner's choice, which the superuser's
// privilege to write it anyway does not overrule.
void ReplacementFile::State::PrepareExisting() {
    switch (existing.st_mode & S_IFMT) {
        case S_IFDIR:
            Fail(EISDIR);
        case S_IFCHR:
        case S_IFIFO:
            OpenForWriting(O_WRONLY);
            road = Road::kStream;
            return;
        case S_IFREG:
            break;
        default:
            Fail(kNotRegular);
    }
    if ((existing.st_mode & 0222) == 0) Fail(EACCES);
    OpenForWriting(O_RDWR);
    if (KeepsIdentityOnRename() && FolderTakesTemporary(0600) && TemporaryTakesIdentity()) {
        road = Road::kRename;
        ::close(nTarget);
        nTarget = -1;
        return;
    }
    DiscardTemporary();
    road = Road::kInPlace;
    if (!FileBytes::ReadAll(nTarget, strOldBytes)) Fail(errno);
}

// Never blocks: a FIFO without a reader is refused at once. The file stays open, so that the
// user's right to write it is the system's verdict, append-only and read-only mounts included.
void ReplacementFile::State::OpenForWriting(int nFlags) {
    const int nCommon = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
    nTarget = openat(nFolder, strName.c_str(), nFlags | nCommon);
    if (nTarget < 0 && errno == ENXIO && S_ISFIFO(existing.st_mode)) Fail(kFifoWithoutReader);
    if (nTarget < 0) Fail(errno);
    const int nStatus = fcntl(nTarget, F_GETFL);
    if (nStatus < 0 || fcntl(nTarget, F_SETFL, nStatus & ~O_NONBLOCK) != 0) Fail(errno);
}

// A rename gives the name a new file: right only when no other name shares the old one and
// the folder lets this user replace it (a sticky folder keeps other users' files theirs).
bool ReplacementFile::State::KeepsIdentityOnRename() const {
    if (existing.st_nlink != 1) return false;
    if (faccessat(nFolder, ".", W_OK | X_OK, AT_EACCESS) != 0) return false;
    struct stat folder {};
    if (fstat(nFolder, &folder) != 0) return false;
    const uid_t user = geteuid();
    const bool bSticky = (folder.st_mode & S_ISVTX) != 0;
    return !bSticky || user == 0 || existing.st_uid == user || folder.st_uid == user;
}

bool ReplacementFile::State::FolderTakesTemporary(mode_t mode) {
    try {
        CreateTemporary(mode);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

void ReplacementFile::State::CreateTemporary(mode_t mode) {
    if (g_bUnnamedAllowed && access("/proc/self/fd", X_OK) == 0) {
        nTemporary = openat(nFolder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (nTemporary >= 0) return;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) Fail(errno);
    }
    nTemporary = CreateNamed(mode, temporary);
}

// A new file of the program's own in the folder, under a name nothing has; made and
// registered for removal with the ending signals held back, so that none can leave it.
int ReplacementFile::State::CreateNamed(mode_t mode, TemporaryName& name) const {
    const SignalDeferral deferral;
    for (;;) {
        std::string candidate = FileBytes::RandomName();
        const int fd =
            openat(nFolder, candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0) {
            name.Set(nFolder, std::move(candidate));
            return fd;
        }
        if (errno != EEXIST) Fail(errno);
    }
}

std::string ReplacementFile::State::FreeName() const {
    for (;;) {
        std::string candidate = FileBytes::RandomName();
        struct stat st {};
        if (fstatat(nFolder, candidate.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
            return candidate;
        }
    }
}

// The temporary file gets the target's owner, group, extended attributes (its ACL among them)
// and permissions, or is not used.
bool ReplacementFile::State::TemporaryTakesIdentity() {
    struct stat own {};
    if (fstat(nTemporary, &own) != 0) return false;
    if ((own.st_uid != existing.st_uid || own.st_gid != existing.st_gid) &&
        fchown(nTemporary, existing.st_uid, existing.st_gid) != 0) {
        return false;
    }
    return CopyExtendedAttributes(nTarget, nTemporary) &&
           fchmod(nTemporary, existing.st_mode & 07777) == 0;
}

void ReplacementFile::State::DiscardTemporary() {
    if (nTemporary >= 0) ::close(nTemporary);
    nTemporary = -1;
    temporary.RemoveFrom(nFolder);
}

// A file without a name gets one before its commit, for a rename cannot do without it and
// the commit's record names it.
void ReplacementFile::State::NameTemporary() {
    if (!temporary.strName.empty()) return;
    const SignalDeferral deferral;  // named and registered at once, as in CreateNamed
    const std::string strSelf = "/proc/self/fd/" + std::to_string(nTemporary);
    for (;;) {
        std::string name = FileBytes::RandomName();
        if (linkat(AT_FDCWD, strSelf.c_str(), nFolder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.Set(nFolder, std::move(name));
            return;
        }
        if (errno != EEXIST) Fail(errno);
    }
}

// A copy of the old bytes, from which the next run can put them back should this one be
// killed while it rewrites the file; on its way to the disk, durable with MakeDurable. Only
// where the commit is recorded.
void ReplacementFile::State::KeepOldBytes() {
    if (!pLock || !pLock->TakesRecords() || nKept >= 0) return;
    nKept = CreateNamed(0600, kept);
    if (!FileBytes::WriteAt(nKept, strOldBytes, 0)) Fail(errno);
    FileBytes::StartSync(nKept);
}

void ReplacementFile::State::CommitNewFile() {
    // Linked, never renamed: a file someone made meanwhile under the name stays theirs.
    if (temporary.strName.empty()) {
        const std::string strSelf = "/proc/self/fd/" + std::to_string(nTemporary);
        if (linkat(AT_FDCWD, strSelf.c_str(), nFolder, strName.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            Fail(errno);
        }
    } else {
        if (linkat(nFolder, temporary.strName.c_str(), nFolder, strName.c_str(), 0) != 0) {
            Fail(errno);
        }
        temporary.RemoveFrom(nFolder);
    }
}

void ReplacementFile::State::CommitRename() {
    NameTemporary();
    if (g_bExchangeAllowed && ExchangeWithTarget()) return;
    // No exchange on this file system: a second name keeps the old file.
    if (strSecondName.empty()) strSecondName = FreeName();
    if (linkat(nFolder, strName.c_str(), nFolder, strSecondName.c_str(), 0) != 0) Fail(errno);
    TemporaryName copy;
    copy.Set(nFolder, strSecondName);
    if (renameat(nFolder, temporary.strName.c_str(), nFolder, strName.c_str()) != 0) {
        const int error = errno;
        copy.RemoveFrom(nFolder);
        Fail(error);
    }
    temporary.Forget();
    kept = copy;
}

// The new file takes the target's name and the old one the temporary name, in one step; false
// where the file system cannot.
bool ReplacementFile::State::ExchangeWithTarget() {
    if (renameat2(nFolder, temporary.strName.c_str(), nFolder, strName.c_str(), RENAME_EXCHANGE) !=
        0) {
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) Fail(errno);
        return false;
    }
    kept = temporary;
    temporary = {};
    return true;
}

// Writes bytes over the target from its start, cuts it to their length, makes it durable and
// checks that it holds them; 0, an errno or kShortResult. nTouched grows to cover what the
// old bytes may have lost.
int ReplacementFile::State::Overwrite(std::string_view bytes) {
    size_t nWritten = 0;
    const bool bWritten = FileBytes::WriteAt(nTarget, bytes, 0, &nWritten);
    nTouched = std::max(nTouched, nWritten);
    if (!bWritten) return errno;
    if (bytes.size() < strOldBytes.size()) nTouched = strOldBytes.size();  // the cut takes the rest
    if (!FileBytes::Truncate(nTarget, static_cast<off_t>(bytes.size())) ||
        !FileBytes::Sync(nTarget)) {
        return errno;
    }
    return FileBytes::Holds(nTarget, bytes) ? 0 : kShortResult;
}

// Only the part a rewrite may have changed is written back, so that a file size limit the old
// bytes are over does not stand in the way.
int ReplacementFile::State::PutOldBytesBack() {
    if (nTouched == 0) return 0;
    const std::string_view changed = std::string_view(strOldBytes).substr(0, nTouched);
    if (!FileBytes::WriteAt(nTarget, changed, 0) ||
        !FileBytes::Truncate(nTarget, static_cast<off_t>(strOldBytes.size())) ||
        !FileBytes::Sync(nTarget)) {
        return errno;
    }
    nTouched = 0;
    return FileBytes::Holds(nTarget, strOldBytes) ? 0 : kShortResult;
}

void ReplacementFile::State::CommitInPlace() {
    const int error = Overwrite(strNewBytes);
    if (error == 0) return;
    bChanged = PutOldBytesBack() != 0;
    FailWith(error);
}

void ReplacementFile::State::CommitStream() {
    if (FileBytes::Append(nTarget, strNewBytes, &nTouched)) return;
    bChanged = nTouched > 0;  // a device that took nothing is as it was
    Fail(errno);
}

bool ReplacementFile::State::SameFileAtName(int fd) const {
    struct stat atName {};
    struct stat opened {};
    return fstatat(nFolder, strName.c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(fd, &opened) == 0 && atName.st_dev == opened.st_dev &&
           atName.st_ino == opened.st_ino;
}

bool ReplacementFile::State::PrepareRecord(IntentEntry& entry) {
    if (!pLock || !pLock->TakesRecords()) return false;
    entry.strName = strName;
    switch (road) {
        case Road::kNewFile:
            entry.kind = IntentEntry::Kind::kNew;
            entry.strTemporary = temporary.strName;
            entry.nNewId = InodeOf(nTemporary);
            return true;
        case Road::kRename:
            NameTemporary();
            if (strSecondName.empty()) strSecondName = FreeName();
            entry.kind = IntentEntry::Kind::kRename;
            entry.strTemporary = temporary.strName;
            entry.strKept = strSecondName;
            entry.nOldId = existing.st_ino;
            entry.nNewId = InodeOf(nTemporary);
            return true;
        case Road::kInPlace:
            if (nKept < 0) return false;
            entry.kind = IntentEntry::Kind::kRewrite;
            entry.strKept = kept.strName;
            entry.nOldId = existing.st_ino;
            entry.nNewLength = strNewBytes.size();
            entry.nNewFingerprint = IntentFingerprint(strNewBytes);
            return true;
        case Road::kStream:
            return false;
    }
    return false;
}

ReplacementFile::ReplacementFile(const CString& strPath)
    : m_pState(std::make_unique<State>(strPath)) {
    std::string strResolved = strPath.str();
    if (const int error = ResolveLinks(strResolved); error != 0) m_pState->Fail(error);
    m_pState->OpenFolder(strResolved);
    m_pState->Prepare();
}

ReplacementFile::~ReplacementFile() = default;

void ReplacementFile::Write(std::string_view bytes) {
    State& s = *m_pState;
    if (s.road == Road::kInPlace || s.road == Road::kStream) {
        s.strNewBytes.append(bytes);
    } else if (!FileBytes::Append(s.nTemporary, bytes)) {
        s.Fail(errno);
    }
}

void ReplacementFile::Finish() {
    State& s = *m_pState;
    if (s.road == Road::kInPlace) s.KeepOldBytes();
    if (s.nTemporary >= 0) FileBytes::StartSync(s.nTemporary);
}

void ReplacementFile::MakeDurable() {
    State& s = *m_pState;
    for (const int fd : {s.nTemporary, s.nKept}) {
        if (fd >= 0 && !(s.bFlushed ? FileBytes::WaitForWrites(fd) : FileBytes::Sync(fd))) {
            s.Fail(errno);
        }
    }
}

// One flush of a file system stands for the files on it: their contents wait for it together
// rather than for a flush of the disk each.
void ReplacementFile::MakeDurableTogether(std::span<ReplacementFile* const> files) {
    std::vector<std::pair<dev_t, bool>> flushed;  // file systems and whether their flush took
    for (ReplacementFile* pFile : files) {
        State& s = *pFile->m_pState;
        const int fd = s.nTemporary >= 0 ? s.nTemporary : s.nKept;
        struct stat st {};
        if (fd < 0 || fstat(fd, &st) != 0) continue;
        auto it = std::find_if(flushed.begin(), flushed.end(),
                               [&](const auto& f) { return f.first == st.st_dev; });
        if (it == flushed.end())
            it = flushed.insert(it, {st.st_dev, FileBytes::SyncFileSystem(fd)});
        s.bFlushed = it->second;
    }
}

void ReplacementFile::Commit() {
    State& s = *m_pState;
    switch (s.road) {
        case Road::kNewFile:
            s.CommitNewFile();
            break;
        case Road::kRename:
            s.CommitRename();
            break;
        case Road::kInPlace:
            s.CommitInPlace();
            break;
        case Road::kStream:
            s.CommitStream();
            break;
    }
}

void ReplacementFile::PutBack() {
    State& s = *m_pState;
    switch (s.road) {
        case Road::kNewFile:
            if (s.SameFileAtName(s.nTemporary) && unlinkat(s.nFolder, s.strName.c_str(), 0) != 0) {
                s.Fail(errno);
            }
            break;
        case Road::kRename:
            if (renameat(s.nFolder, s.kept.strName.c_str(), s.nFolder, s.strName.c_str()) != 0) {
                s.Fail(errno);
            }
            s.kept.Forget();
            break;
        case Road::kInPlace:
            if (const int error = s.PutOldBytesBack(); error != 0) {
                s.bChanged = true;
                s.FailWith(error);
            }
            break;
        case Road::kStream:
            if (s.nTouched == 0) break;
            s.bChanged = true;
            s.Fail(kCannotTakeBack);
    }
}

bool ReplacementFile::TargetChanged() const { return m_pState->bChanged; }

void ReplacementFile::AllowUnnamedTemporaries(bool bAllowed) { g_bUnnamedAllowed = bAllowed; }

void ReplacementFile::AllowNameExchange(bool bAllowed) { g_bExchangeAllowed = bAllowed; }

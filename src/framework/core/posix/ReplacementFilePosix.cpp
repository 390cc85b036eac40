// Replacing a file on POSIX systems, after the strategy of the most trusted desktop file
// layers: follow links, never rename over what is not a regular file, rename a complete and
// durable temporary file only where the file stays what it was, otherwise rewrite in place.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "framework/core/CFileException.h"
#include "framework/core/ReplacementFile.h"
#include "framework/core/posix/NamedTemporaries.h"

namespace {

constexpr int kMaxLinks = 40;  // the system's own limit on a chain of links
constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kFifoWithoutReader = "a FIFO that no program reads";
constexpr const char* kCannotTakeBack = "a device or FIFO cannot take back what it was given";

bool g_bUnnamedAllowed = true;
bool g_bExchangeAllowed = true;

enum class Road {
    kNewFile,  // the target does not exist: a temporary file gets its name
    kRename,   // a temporary file is renamed over the target
    kInPlace,  // the target itself is rewritten, its old bytes kept
    kStream,   // a character device or a FIFO: the bytes are written to it
};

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

// ".qm" and eight random letters or digits: short, whatever the target's name.
std::string RandomName() {
    constexpr const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[8] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        static unsigned s_nCounter = 0;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(getpid() + ++s_nCounter * 31);
    }
    std::string name = ".qm";
    for (const unsigned char b : bytes) name += kAlphabet[b % (sizeof kAlphabet - 1)];
    return name;
}

bool WriteAll(int fd, std::string_view bytes, off_t nOffset, bool bPositioned) {
    while (!bytes.empty()) {
        const ssize_t n = bPositioned ? pwrite(fd, bytes.data(), bytes.size(), nOffset)
                                      : write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
        nOffset += n;
    }
    return true;
}

bool ReadAll(int fd, std::string& bytes) {
    char buffer[65536];
    for (off_t nOffset = 0;;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, nOffset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buffer, static_cast<size_t>(n));
        nOffset += n;
    }
}

bool SyncFile(int fd) { return fsync(fd) == 0 || errno == EINVAL; }  // EINVAL: cannot sync

// Writing to a FIFO whose reader has gone raises SIGPIPE; here it is an error like any other.
bool WriteWithoutSigpipe(int fd, std::string_view bytes) {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipe, &previous);
    const bool bWritten = WriteAll(fd, bytes, 0, false);
    const int error = errno;
    if (!bWritten && error == EPIPE) {
        const timespec now{};
        sigtimedwait(&pipe, nullptr, &now);  // the signal this write raised, not delivered
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return bWritten;
}

// A name in the folder, registered for removal should the program be stopped.
struct TemporaryName {
    std::string strName;
    int nTicket = -1;

    void Set(int nFolder, std::string name) {
        strName = std::move(name);
        nTicket = NamedTemporaries::Add(nFolder, strName.c_str());
    }
    void Forget() {
        NamedTemporaries::Remove(nTicket);
        nTicket = -1;
        strName.clear();
    }
    void RemoveFrom(int nFolder) {
        if (strName.empty()) return;
        unlinkat(nFolder, strName.c_str(), 0);
        Forget();
    }
};

}  // namespace

struct ReplacementFile::State {
    CString strPath;      // as given, for messages
    std::string strName;  // the target's name in its folder, links followed
    int nFolder = -1;     // the target's folder
    Road road = Road::kNewFile;
    struct stat existing {};
    int nTemporary = -1;      // kNewFile, kRename: the new content
    TemporaryName temporary;  // its name, when it has one
    int nTarget = -1;         // kInPlace, kStream: the target opened for writing
    std::string strNewBytes;  // kInPlace, kStream: the new content until Commit
    std::string strOldBytes;  // kInPlace: for PutBack
    TemporaryName kept;       // kRename after Commit: the old file, for PutBack
    bool bChanged = false;

    explicit State(const CString& strGiven) : strPath(strGiven) {}
    ~State();

    [[noreturn]] void Fail(int nOsError) const { throw CFileException(strPath, nOsError); }
    [[noreturn]] void Fail(const char* pszReason) const {
        throw CFileException(strPath, pszReason);
    }

    void OpenFolder(const std::string& strResolved);
    void Prepare();
    void PrepareExisting();
    void OpenForWriting(int nFlags);
    bool KeepsIdentityOnRename() const;
    bool FolderTakesTemporary(mode_t mode);
    void CreateTemporary(mode_t mode);
    bool TemporaryTakesIdentity();
    void DiscardTemporary();
    void NameTemporary();
    void CommitNewFile();
    void CommitRename();
    bool ExchangeWithTarget();
    void CommitInPlace();
    bool Rewrite(std::string_view bytes) const;
    bool SameFileAtName(int fd) const;
};

ReplacementFile::State::~State() {
    DiscardTemporary();
    kept.RemoveFrom(nFolder);
    if (nTarget >= 0) ::close(nTarget);
    if (nFolder >= 0) ::close(nFolder);
}

void ReplacementFile::State::OpenFolder(const std::string& strResolved) {
    const size_t slash = strResolved.rfind('/');
    const std::string strFolder = slash == std::string::npos ? "." : strResolved.substr(0, slash);
    strName = slash == std::string::npos ? strResolved : strResolved.substr(slash + 1);
    nFolder = ::open(strFolder.empty() ? "/" : strFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (nFolder < 0) Fail(errno);
    if (strName.empty()) Fail(EISDIR);  // a path ending in a slash names a folder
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
    OpenForWriting(O_RDWR);
    if (KeepsIdentityOnRename() && FolderTakesTemporary(0600) && TemporaryTakesIdentity()) {
        road = Road::kRename;
        ::close(nTarget);
        nTarget = -1;
        return;
    }
    DiscardTemporary();
    road = Road::kInPlace;
    if (!ReadAll(nTarget, strOldBytes)) Fail(errno);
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
    for (;;) {
        std::string name = RandomName();
        nTemporary = openat(nFolder, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (nTemporary >= 0) {
            temporary.Set(nFolder, std::move(name));
            return;
        }
        if (errno != EEXIST) Fail(errno);
    }
}

// The temporary file gets the target's owner, group and permissions, or is not used.
bool ReplacementFile::State::TemporaryTakesIdentity() {
    struct stat own {};
    if (fstat(nTemporary, &own) != 0) return false;
    if ((own.st_uid != existing.st_uid || own.st_gid != existing.st_gid) &&
        fchown(nTemporary, existing.st_uid, existing.st_gid) != 0) {
        return false;
    }
    return fchmod(nTemporary, existing.st_mode & 07777) == 0;
}

void ReplacementFile::State::DiscardTemporary() {
    if (nTemporary >= 0) ::close(nTemporary);
    nTemporary = -1;
    temporary.RemoveFrom(nFolder);
}

// A file without a name gets one for its last step, a rename cannot do without it.
void ReplacementFile::State::NameTemporary() {
    if (!temporary.strName.empty()) return;
    const std::string strSelf = "/proc/self/fd/" + std::to_string(nTemporary);
    for (;;) {
        std::string name = RandomName();
        if (linkat(AT_FDCWD, strSelf.c_str(), nFolder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.Set(nFolder, std::move(name));
            return;
        }
        if (errno != EEXIST) Fail(errno);
    }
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
    const char* pszTemporary = temporary.strName.c_str();
    TemporaryName copy;
    for (;;) {
        std::string name = RandomName();
        if (linkat(nFolder, strName.c_str(), nFolder, name.c_str(), 0) == 0) {
            copy.Set(nFolder, std::move(name));
            break;
        }
        if (errno != EEXIST) Fail(errno);
    }
    if (renameat(nFolder, pszTemporary, nFolder, strName.c_str()) != 0) {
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

bool ReplacementFile::State::Rewrite(std::string_view bytes) const {
    return WriteAll(nTarget, bytes, 0, true) &&
           ftruncate(nTarget, static_cast<off_t>(bytes.size())) == 0 && SyncFile(nTarget);
}

void ReplacementFile::State::CommitInPlace() {
    if (Rewrite(strNewBytes)) return;
    const int error = errno;
    bChanged = !Rewrite(strOldBytes);
    Fail(error);
}

bool ReplacementFile::State::SameFileAtName(int fd) const {
    struct stat atName {};
    struct stat opened {};
    return fstatat(nFolder, strName.c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(fd, &opened) == 0 && atName.st_dev == opened.st_dev &&
           atName.st_ino == opened.st_ino;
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
    } else if (!WriteAll(s.nTemporary, bytes, 0, false)) {
        s.Fail(errno);
    }
}

void ReplacementFile::Finish() {
    State& s = *m_pState;
    if (s.nTemporary >= 0 && !SyncFile(s.nTemporary)) s.Fail(errno);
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
            if (!WriteWithoutSigpipe(s.nTarget, s.strNewBytes)) {
                s.bChanged = true;  // some bytes may have gone
                s.Fail(errno);
            }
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
            if (!s.Rewrite(s.strOldBytes)) {
                s.bChanged = true;
                s.Fail(errno);
            }
            break;
        case Road::kStream:
            s.bChanged = true;
            s.Fail(kCannotTakeBack);
    }
}

bool ReplacementFile::TargetChanged() const { return m_pState->bChanged; }

void ReplacementFile::AllowUnnamedTemporaries(bool bAllowed) { g_bUnnamedAllowed = bAllowed; }

void ReplacementFile::AllowNameExchange(bool bAllowed) { g_bExchangeAllowed = bAllowed; }

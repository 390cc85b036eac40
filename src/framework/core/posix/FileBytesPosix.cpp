#include <fcntl.h>
#include <linux/magic.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>

#include "framework/core/posix/FileBytes.h"

namespace {

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLetters = 8;

// Runs one writing system call with SIGPIPE and SIGXFSZ blocked in this thread. The system
// sends either to the thread that made the call, so a signal pending afterwards that matches
// the call's error is the call's own, and is taken away before the mask comes back.
template <typename Call>
auto WithWriteSignalsHeld(Call call) {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGPIPE);
    sigaddset(&held, SIGXFSZ);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &held, &previous);
    const auto result = call();
    const int error = errno;
    if (result < 0 && (error == EPIPE || error == EFBIG)) {
        sigset_t raised;
        sigemptyset(&raised);
        sigaddset(&raised, error == EPIPE ? SIGPIPE : SIGXFSZ);
        const timespec now{};
        sigtimedwait(&raised, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return result;
}

bool WriteAll(int fd, std::string_view bytes, off_t nOffset, bool bPositioned, size_t* pnWritten) {
    size_t nWritten = 0;
    bool bWritten = true;
    while (nWritten < bytes.size()) {
        const std::string_view rest = bytes.substr(nWritten);
        const ssize_t n = WithWriteSignalsHeld([&] {
            return bPositioned ? pwrite(fd, rest.data(), rest.size(),
                                        nOffset + static_cast<off_t>(nWritten))
                               : write(fd, rest.data(), rest.size());
        });
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {  // 0: the file takes nothing more, as a full device says
            if (n == 0) errno = ENOSPC;
            bWritten = false;
            break;
        }
        nWritten += static_cast<size_t>(n);
    }
    if (pnWritten) *pnWritten = nWritten;
    return bWritten;
}

}  // namespace

namespace FileBytes {

bool WriteAt(int fd, std::string_view bytes, off_t nOffset, size_t* pnWritten) {
    return WriteAll(fd, bytes, nOffset, true, pnWritten);
}

bool Append(int fd, std::string_view bytes, size_t* pnWritten) {
    return WriteAll(fd, bytes, 0, false, pnWritten);
}

bool Truncate(int fd, off_t nLength) {
    return WithWriteSignalsHeld([&] { return ftruncate(fd, nLength); }) == 0;
}

void StartSync(int fd) { sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

bool Sync(int fd) { return fsync(fd) == 0 || errno == EINVAL; }

// Others (network and user-space file systems among them) may not pass a flush of the whole
// file system on to where the files are kept.
bool SyncFileSystem(int fd) {
    static constexpr decltype(statfs::f_type) kFlushedWhole[] = {EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC,
                                                                 BTRFS_SUPER_MAGIC, TMPFS_MAGIC};
    struct statfs fs {};
    return fstatfs(fd, &fs) == 0 &&
           std::find(std::begin(kFlushedWhole), std::end(kFlushedWhole), fs.f_type) !=
               std::end(kFlushedWhole) &&
           syncfs(fd) == 0;
}

bool WaitForWrites(int fd) {
    constexpr unsigned kWriteAndWait =
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    return sync_file_range(fd, 0, 0, kWriteAndWait) == 0 || errno == ESPIPE;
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

bool Holds(int fd, std::string_view bytes) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return false;
    if (static_cast<std::uint64_t>(st.st_size) == bytes.size()) return true;
    std::string content;
    return ReadAll(fd, content) && content == bytes;
}

std::string RandomName() {
    unsigned char bytes[kRandomLetters] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        static unsigned s_nCounter = 0;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(getpid() + ++s_nCounter * 31);
    }
    std::string name = ".qm";
    for (const unsigned char b : bytes) name += kAlphabet[b % (sizeof kAlphabet - 1)];
    return name;
}

}  // namespace FileBytes

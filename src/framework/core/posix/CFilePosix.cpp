// Reading files on POSIX systems: opened without blocking, checked for what they are.
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

#include "framework/core/CFile.h"

namespace {

constexpr const char* kStandardInput = "-";
constexpr const char* kNotRegular = "not a regular file";

// A pipe has a writer at its other end; a FIFO in a folder may have none and is not a stream.
bool IsPipe(int fd) {
    struct statfs fs {};
    return fstatfs(fd, &fs) == 0 && fs.f_type == PIPEFS_MAGIC;
}

}  // namespace

void CFile::OpenFile(Accept accept) {
    if (accept == Accept::kStreamsToo && m_strPath == kStandardInput) {
        m_fd = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_fd < 0) Fail(errno);
        m_bStream = true;
        return;
    }
    m_fd = ::open(m_strPath.GetString(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) Fail(errno);
    struct stat st {};
    if (fstat(m_fd, &st) != 0) Fail(errno);
    // A folder opens for reading but cannot be read; say so now, in words the user knows.
    if (S_ISDIR(st.st_mode)) Fail(EISDIR);
    if (!S_ISREG(st.st_mode)) {
        const bool bStream = S_ISCHR(st.st_mode) || (S_ISFIFO(st.st_mode) && IsPipe(m_fd));
        if (accept != Accept::kStreamsToo || !bStream) Fail(kNotRegular);
        m_bStream = true;
    }
    m_nLength = static_cast<std::uint64_t>(st.st_size);
    const int nStatus = fcntl(m_fd, F_GETFL);
    if (nStatus < 0 || fcntl(m_fd, F_SETFL, nStatus & ~O_NONBLOCK) != 0) Fail(errno);
}

size_t CFile::ReadSome(char* pBuffer, size_t nCount) {
    for (;;) {
        const ssize_t got = ::read(m_fd, pBuffer, nCount);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR) Fail(errno);
    }
}

void CFile::Close() noexcept {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

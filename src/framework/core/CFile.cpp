#include "framework/core/CFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "framework/core/CFileException.h"

namespace {

constexpr const char* kStandardInput = "-";
constexpr const char* kNotRegular = "not a regular file";

// A pipe has a writer at its other end; a FIFO in a folder may have none and is not a stream.
bool IsPipe(int fd) {
    struct statfs fs {};
    return fstatfs(fd, &fs) == 0 && fs.f_type == PIPEFS_MAGIC;
}

}  // namespace

CFile::CFile(const CString& strPath, Accept accept, std::uint64_t nLimit) : m_strPath(strPath) {
    try {
        OpenFile(accept);
        if (m_bStream) {
            ReadStream(nLimit);
        } else if (m_nLength > nLimit) {
            FailOverLimit(nLimit);
        }
    } catch (...) {
        ::close(m_fd);  // the destructor does not run for a constructor that throws
        throw;
    }
}

CFile::~CFile() { ::close(m_fd); }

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
    CheckKind(st, accept);
    m_nLength = static_cast<std::uint64_t>(st.st_size);
    const int nStatus = fcntl(m_fd, F_GETFL);
    if (nStatus < 0 || fcntl(m_fd, F_SETFL, nStatus & ~O_NONBLOCK) != 0) Fail(errno);
}

void CFile::CheckKind(const struct stat& st, Accept accept) {
    // A folder opens for reading but cannot be read; say so now, in words the user knows.
    if (S_ISDIR(st.st_mode)) Fail(EISDIR);
    if (S_ISREG(st.st_mode)) return;
    const bool bStream = S_ISCHR(st.st_mode) || (S_ISFIFO(st.st_mode) && IsPipe(m_fd));
    if (accept != Accept::kStreamsToo || !bStream) Fail(kNotRegular);
    m_bStream = true;
}

// The whole stream; refused as soon as it would pass the limit, never kept beyond it.
void CFile::ReadStream(std::uint64_t nLimit) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(errno);
        if (got == 0) break;
        if (m_streamBytes.size() + static_cast<size_t>(got) > nLimit) FailOverLimit(nLimit);
        m_streamBytes.append(buffer, static_cast<size_t>(got));
    }
    m_nLength = m_streamBytes.size();
}

size_t CFile::Read(void* pBuffer, size_t nCount) {
    auto* pNext = static_cast<char*>(pBuffer);
    if (m_bStream) {
        const size_t nRead = std::min<std::uint64_t>(nCount, m_nLength - m_nPosition);
        std::memcpy(pNext, m_streamBytes.data() + m_nPosition, nRead);
        m_nPosition += nRead;
        return nRead;
    }
    size_t nRead = 0;
    while (nRead < nCount) {
        const ssize_t got = ::read(m_fd, pNext + nRead, nCount - nRead);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (got == 0) break;
        nRead += static_cast<size_t>(got);
    }
    m_nPosition += nRead;
    return nRead;
}

void CFile::Fail(int nOsError) const { throw CFileException(m_strPath, nOsError); }

void CFile::Fail(const char* pszReason) const { throw CFileException(m_strPath, pszReason); }

void CFile::FailOverLimit(std::uint64_t nLimit) const {
    const bool bGigabytes = nLimit >= (std::uint64_t{1} << 30);
    const std::string reason = "over the limit of " +
                               std::to_string(bGigabytes ? nLimit >> 30 : nLimit >> 20) +
                               (bGigabytes ? " GB" : " MB");
    Fail(reason.c_str());
}

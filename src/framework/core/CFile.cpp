#include "framework/core/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "framework/core/CFileException.h"

CFile::CFile(const CString& strPath) : m_strPath(strPath) {
    m_fd = ::open(strPath.GetString(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) Fail(errno);
    struct stat st {};
    int error = fstat(m_fd, &st) == 0 ? 0 : errno;
    // A folder opens for reading but cannot be read; say so now, in words the user knows.
    if (error == 0 && S_ISDIR(st.st_mode)) error = EISDIR;
    if (error != 0) {
        ::close(m_fd);  // the destructor does not run for a constructor that throws
        Fail(error);
    }
    m_nLength = static_cast<std::uint64_t>(st.st_size);
}

CFile::~CFile() { ::close(m_fd); }

size_t CFile::Read(void* pBuffer, size_t nCount) {
    auto* pNext = static_cast<char*>(pBuffer);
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

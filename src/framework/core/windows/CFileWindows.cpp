// Reading files on Windows: opened with the wide call, so that any Unicode path works, and read
// with ReadFile, which never translates line ends. m_fd is a C run-time descriptor over the
// handle, which keeps the class's layout the same on both systems.

#include "framework/core/CFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "framework/core/CFileException.h"
#include "framework/core/Platform.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

constexpr const char* kStandardInput = "-";
constexpr const char* kNotRegular = "not a regular file";

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// Reads up to nCount bytes; false with the system's error. The end of a pipe is an end.
bool ReadSome(HANDLE hFile, char* pBuffer, size_t nCount, DWORD& nGot) {
    const DWORD nAsk =
        static_cast<DWORD>(std::min<size_t>(nCount, std::numeric_limits<DWORD>::max()));
    nGot = 0;
    if (ReadFile(hFile, pBuffer, nAsk, &nGot, nullptr)) return true;
    return GetLastError() == ERROR_BROKEN_PIPE;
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
        if (m_fd >= 0) _close(m_fd);  // the destructor does not run for a constructor that throws
        throw;
    }
}

CFile::~CFile() {
    if (m_fd >= 0) _close(m_fd);
}

void CFile::OpenFile(Accept accept) {
    HANDLE hFile = INVALID_HANDLE_VALUE;
    if (accept == Accept::kStreamsToo && m_strPath == kStandardInput) {
        const HANDLE hProcess = GetCurrentProcess();
        if (!DuplicateHandle(hProcess, GetStdHandle(STD_INPUT_HANDLE), hProcess, &hFile, 0, FALSE,
                             DUPLICATE_SAME_ACCESS)) {
            Fail(static_cast<int>(GetLastError()));
        }
    } else {
        // A folder is refused by the call itself, with ERROR_ACCESS_DENIED.
        hFile = CreateFileW(Platform::PathFromUtf8(m_strPath.view()).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hFile == INVALID_HANDLE_VALUE) Fail(static_cast<int>(GetLastError()));
    }
    m_fd = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_RDONLY | _O_BINARY);
    if (m_fd < 0) {
        CloseHandle(hFile);
        Fail(ERROR_TOO_MANY_OPEN_FILES);
    }
    const DWORD type = GetFileType(hFile);
    if (type == FILE_TYPE_DISK) {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(hFile, &size)) Fail(static_cast<int>(GetLastError()));
        m_nLength = static_cast<std::uint64_t>(size.QuadPart);
        return;
    }
    // A pipe or a character device (a console, NUL) is a stream.
    if (accept != Accept::kStreamsToo || type == FILE_TYPE_UNKNOWN) Fail(kNotRegular);
    m_bStream = true;
}

// The whole stream, up to one byte past the limit to know that it is over it.
void CFile::ReadStream(std::uint64_t nLimit) {
    char buffer[65536];
    for (;;) {
        DWORD nGot = 0;
        if (!ReadSome(HandleOf(m_fd), buffer, sizeof buffer, nGot)) {
            Fail(static_cast<int>(GetLastError()));
        }
        if (nGot == 0) break;
        m_streamBytes.append(buffer, nGot);
        if (m_streamBytes.size() > nLimit) FailOverLimit(nLimit);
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
        DWORD nGot = 0;
        if (!ReadSome(HandleOf(m_fd), pNext + nRead, nCount - nRead, nGot)) {
            Fail(static_cast<int>(GetLastError()));
        }
        if (nGot == 0) break;
        nRead += nGot;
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

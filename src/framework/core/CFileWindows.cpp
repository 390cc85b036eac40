#include "framework/core/CFile.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <limits>

#include "framework/core/CFileException.h"
#include "framework/core/Platform.h"

// The file is opened with the wide call, so that any Unicode path works, and read with
// ReadFile, which never translates line ends. m_fd is a C run-time descriptor over the handle,
// which keeps the class's layout the same on both systems.
namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

}  // namespace

CFile::CFile(const CString& strPath) : m_strPath(strPath) {
    // Opening a folder as a file fails with ERROR_ACCESS_DENIED by itself.
    const HANDLE hFile = CreateFileW(Platform::PathFromUtf8(strPath.view()).c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) Fail(static_cast<int>(GetLastError()));
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(hFile, &size)) {
        const DWORD error = GetLastError();
        CloseHandle(hFile);  // the destructor does not run for a constructor that throws
        Fail(static_cast<int>(error));
    }
    m_fd = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_RDONLY | _O_BINARY);
    if (m_fd < 0) {
        CloseHandle(hFile);
        Fail(ERROR_TOO_MANY_OPEN_FILES);
    }
    m_nLength = static_cast<std::uint64_t>(size.QuadPart);
}

CFile::~CFile() { _close(m_fd); }

size_t CFile::Read(void* pBuffer, size_t nCount) {
    auto* pNext = static_cast<char*>(pBuffer);
    size_t nRead = 0;
    while (nRead < nCount) {
        const DWORD nAsk = static_cast<DWORD>(
            std::min<size_t>(nCount - nRead, std::numeric_limits<DWORD>::max()));
        DWORD nGot = 0;
        if (!ReadFile(HandleOf(m_fd), pNext + nRead, nAsk, &nGot, nullptr)) {
            const DWORD error = GetLastError();
            if (error == ERROR_BROKEN_PIPE) break;  // the end of a pipe's data
            Fail(static_cast<int>(error));
        }
        if (nGot == 0) break;
        nRead += nGot;
    }
    m_nPosition += nRead;
    return nRead;
}

void CFile::Fail(int nOsError) const { throw CFileException(m_strPath, nOsError); }

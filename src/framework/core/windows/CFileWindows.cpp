// Reading files on Windows: opened with the wide call, so that any Unicode path works, and read
// with ReadFile, which never translates line ends. m_fd is a C run-time descriptor over the
// handle.
#include <algorithm>
#include <limits>

#include "framework/core/CFile.h"
#include "framework/core/Platform.h"

// Last: its TRUE, FALSE and other macros would stand in for the framework's constants.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

constexpr const char* kStandardInput = "-";
constexpr const char* kNotRegular = "not a regular file";

int LastError() { return static_cast<int>(GetLastError()); }

// Standard input, duplicated so that closing the file leaves it open.
HANDLE DuplicateStandardInput() {
    const HANDLE hProcess = GetCurrentProcess();
    HANDLE hCopy = INVALID_HANDLE_VALUE;
    if (!DuplicateHandle(hProcess, GetStdHandle(STD_INPUT_HANDLE), hProcess, &hCopy, 0, FALSE,
                         DUPLICATE_SAME_ACCESS)) {
        return INVALID_HANDLE_VALUE;
    }
    return hCopy;
}

}  // namespace

void CFile::OpenFile(Accept accept) {
    const bool bStandardInput = accept == Accept::kStreamsToo && m_strPath == kStandardInput;
    // A folder is refused by the call itself, with ERROR_ACCESS_DENIED.
    const HANDLE hFile =
        bStandardInput ? DuplicateStandardInput()
                       : CreateFileW(Platform::SystemPath(m_strPath.view()).c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) Fail(LastError());
    m_fd = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_RDONLY | _O_BINARY);
    if (m_fd < 0) {
        CloseHandle(hFile);
        Fail(ERROR_TOO_MANY_OPEN_FILES);
    }
    const DWORD type = GetFileType(hFile);
    if (type == FILE_TYPE_DISK && !bStandardInput) {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(hFile, &size)) Fail(LastError());
        m_nLength = static_cast<std::uint64_t>(size.QuadPart);
        return;
    }
    // A pipe, a character device (a console, NUL) or a redirected standard input is a stream.
    if (accept != Accept::kStreamsToo || type == FILE_TYPE_UNKNOWN) Fail(kNotRegular);
    m_bStream = true;
}

size_t CFile::ReadSome(char* pBuffer, size_t nCount) {
    const auto hFile = reinterpret_cast<HANDLE>(_get_osfhandle(m_fd));
    const DWORD nAsk =
        static_cast<DWORD>(std::min<size_t>(nCount, std::numeric_limits<DWORD>::max()));
    DWORD nGot = 0;
    if (!ReadFile(hFile, pBuffer, nAsk, &nGot, nullptr) && GetLastError() != ERROR_BROKEN_PIPE) {
        Fail(LastError());  // a pipe whose writer has gone has ended
    }
    return nGot;
}

void CFile::Close() noexcept {
    if (m_fd >= 0) _close(m_fd);
    m_fd = -1;
}

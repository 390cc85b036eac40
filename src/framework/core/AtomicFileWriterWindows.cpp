#include "framework/core/AtomicFileWriter.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "framework/core/CFileException.h"
#include "framework/core/Platform.h"

// Windows' own replacement: the bytes go to a temporary file in the target's folder, flushed
// to the disk, which ReplaceFileW puts in the place of an existing target (keeping its
// attributes and security) or MoveFileExW moves to a new one, writing through. A target with
// the read-only attribute, or a folder, is refused before anything is written, as Linux
// refuses a file the user may not write. m_fd is a C run-time descriptor over the temporary
// file's handle.
namespace fs = std::filesystem;

namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

std::wstring WidePath(const CString& strPath) {
    return Platform::PathFromUtf8(strPath.view()).wstring();
}

// Wine's ReplaceFileW takes absolute paths only; Windows takes both.
fs::path AbsolutePath(const CString& strPath) {
    std::error_code ec;
    const fs::path given = Platform::PathFromUtf8(strPath.view());
    const fs::path absolute = fs::absolute(given, ec);
    return ec ? given : absolute;
}

// A short name of its own in the target's folder, created there exclusively.
HANDLE CreateTemporary(const fs::path& folder, fs::path& created) {
    std::random_device seed;
    std::mt19937 random(seed());
    constexpr int kTries = 100;
    for (int i = 0; i < kTries; ++i) {
        created = folder / (L"~qm" + std::to_wstring(random() % 1000000) + L".tmp");
        const HANDLE hFile =
            CreateFileW(created.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hFile != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return hFile;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const CString& strTargetPath) : m_strTargetPath(strTargetPath) {
    const fs::path target = AbsolutePath(strTargetPath);
    m_strResolvedPath = CString(Platform::Utf8FromPath(target));

    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        Fail(ERROR_ACCESS_DENIED);
    }

    fs::path temporary;
    const HANDLE hFile = CreateTemporary(target.parent_path(), temporary);
    if (hFile == INVALID_HANDLE_VALUE) Fail(static_cast<int>(GetLastError()));
    m_fd = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_WRONLY | _O_BINARY);
    if (m_fd < 0) {
        CloseHandle(hFile);
        DeleteFileW(temporary.c_str());
        Fail(ERROR_TOO_MANY_OPEN_FILES);
    }
    try {
        m_strTempPath = CString(Platform::Utf8FromPath(temporary));
    } catch (...) {  // out of memory: the destructor will not run to remove the file
        RemoveTemporary();
        DeleteFileW(temporary.c_str());
        throw;
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!m_bCommitted) RemoveTemporary();
}

void AtomicFileWriter::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD nAsk = static_cast<DWORD>(
            std::min<size_t>(bytes.size(), std::numeric_limits<DWORD>::max()));
        DWORD nWritten = 0;
        if (!WriteFile(HandleOf(m_fd), bytes.data(), nAsk, &nWritten, nullptr)) {
            Fail(static_cast<int>(GetLastError()));
        }
        bytes.remove_prefix(nWritten);
    }
}

void AtomicFileWriter::Finish() {
    if (m_fd < 0) return;
    const int fd = m_fd;
    m_fd = -1;
    const bool bFlushed = FlushFileBuffers(HandleOf(fd)) != 0;
    const DWORD flushError = GetLastError();
    _close(fd);
    if (!bFlushed) Fail(static_cast<int>(flushError));
}

void AtomicFileWriter::Commit() {
    Finish();
    const std::wstring temporary = WidePath(m_strTempPath);
    const std::wstring target = WidePath(m_strResolvedPath);
    const bool bExists = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    const BOOL bDone =
        bExists ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                               REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                : MoveFileExW(temporary.c_str(), target.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!bDone) Fail(static_cast<int>(GetLastError()));
    m_bCommitted = true;
}

void AtomicFileWriter::Fail(int nOsError) const { throw CFileException(m_strTargetPath, nOsError); }

void AtomicFileWriter::RemoveTemporary() noexcept {
    if (m_fd >= 0) _close(m_fd);
    m_fd = -1;
    if (!m_strTempPath.IsEmpty()) DeleteFileW(WidePath(m_strTempPath).c_str());
}

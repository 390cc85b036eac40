#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/core/CString.h"

// A file opened for reading, closed when the object goes away. Writing goes through
// AtomicFileWriter, which replaces a file whole or not at all.
//
// Every failure throws CFileException with the path as given and the system's error.
class CFile {
public:
    // Opens strPath for reading. A folder is refused with EISDIR.
    explicit CFile(const CString& strPath);
    ~CFile();

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Reads up to nCount bytes at the current position into pBuffer and returns how many were
    // read: fewer than nCount only at the end of the file.
    size_t Read(void* pBuffer, size_t nCount);

    // The file's length when it was opened, and how far it has been read.
    std::uint64_t GetLength() const { return m_nLength; }
    std::uint64_t GetPosition() const { return m_nPosition; }

    const CString& GetFilePath() const { return m_strPath; }

private:
    [[noreturn]] void Fail(int nOsError) const;

    CString m_strPath;
    int m_fd = -1;
    std::uint64_t m_nLength = 0;
    std::uint64_t m_nPosition = 0;
};

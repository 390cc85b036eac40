#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/CString.h"

// A file opened for reading, closed when the object goes away. Writing goes through
// AtomicFileWriter, which replaces a file whole or not at all.
//
// Opening never blocks: a FIFO without a writer, like any file that is not a regular file, is
// refused at once ("not a regular file"), a folder with EISDIR. Where streams are accepted,
// "-" is standard input, and a pipe or a character device is read to its end when opened. A
// file or stream longer than the limit is refused too.
//
// Every failure throws CFileException with the path as given and the reason.
class CFile {
public:
    enum class Accept { kRegularFiles, kStreamsToo };

    static constexpr std::uint64_t kDefaultLimit = std::uint64_t{1} << 30;  // 1 GB

    explicit CFile(const CString& strPath, Accept accept = Accept::kRegularFiles,
                   std::uint64_t nLimit = kDefaultLimit);
    ~CFile();

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Reads up to nCount bytes at the current position into pBuffer and returns how many were
    // read: fewer than nCount only at the end of the file.
    size_t Read(void* pBuffer, size_t nCount);

    // The bytes from the current position to the length the file had when it was opened, in
    // a string with room for nSpareCapacity more (for a parser that reads ahead). The same on
    // every platform, over Read.
    std::string ReadToEnd(size_t nSpareCapacity = 0);

    // The file's length when it was opened, and how far it has been read.
    std::uint64_t GetLength() const { return m_nLength; }
    std::uint64_t GetPosition() const { return m_nPosition; }

    const CString& GetFilePath() const { return m_strPath; }

    // Whether it is a stream (standard input, a pipe, a character device), read whole when
    // opened and not to be read again.
    bool IsStream() const { return m_bStream; }

private:
    [[noreturn]] void Fail(int nOsError) const;
    [[noreturn]] void Fail(const char* pszReason) const;
    void ReadStream(std::uint64_t nLimit);
    void FailOverLimit(std::uint64_t nLimit) const;

    // The system's part (posix/CFilePosix.cpp, windows/CFileWindows.cpp): opens the file or
    // stream, setting m_fd, m_bStream and, for a file, m_nLength; reads what is there, up to
    // nCount bytes, 0 only at the end; closes m_fd if open.
    void OpenFile(Accept accept);
    size_t ReadSome(char* pBuffer, size_t nCount);
    void Close() noexcept;

    CString m_strPath;
    int m_fd = -1;           // a C run-time descriptor on Windows too
    bool m_bStream = false;  // read whole into m_streamBytes when opened
    std::string m_streamBytes;
    std::uint64_t m_nLength = 0;
    std::uint64_t m_nPosition = 0;
};

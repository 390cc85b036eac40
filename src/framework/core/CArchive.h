#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "framework/core/CString.h"

class AtomicFileWriter;
class CFile;

// Stores texts into a file being written, or loads them from a file being read, in the
// length-prefixed form of ArchiveFormat.h.
//
// Loading throws CArchiveException(endOfFile) when the file ends before a text is complete,
// naming the text by its number and its offset. A length prefix is checked against the bytes
// the file still holds before any memory is taken for the text, so a damaged prefix costs
// nothing. A text too long for a CString (over 2 GB)
// throws CMemoryException. Read errors throw CFileException; so do write errors when storing.
class CArchive {
public:
    // Loads from file, from its current position. The file must outlive the archive.
    explicit CArchive(CFile& file);
    // Stores into writer, which must outlive the archive. Bytes reach the writer as they are
    // stored; there is nothing to flush.
    explicit CArchive(AtomicFileWriter& writer);

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_pWriter != nullptr; }
    BOOL IsLoading() const { return m_pFile != nullptr; }

    // Stores str with the shortest prefix for its length. REQUIRES: IsStoring().
    CArchive& operator<<(const CString& str);

    // Loads a text in any of the four forms. 16-bit characters are converted to UTF-8, an
    // unpaired surrogate becoming U+FFFD. REQUIRES: IsLoading().
    CArchive& operator>>(CString& str);

private:
    void WriteLength(std::uint32_t nLength);

    std::optional<std::uint32_t> ReadLength(bool* pbWide);
    bool ReadNumber(int nBytes, std::uint32_t& nValue);
    bool ReadExact(void* pBuffer, std::uint64_t nCount);
    std::uint64_t Remaining() const;

    CFile* m_pFile = nullptr;
    AtomicFileWriter* m_pWriter = nullptr;
    int m_nTextsLoaded = 0;
};

/*
 * Reads a file or a stream through one interface, with the system calls left to OpenFile, ReadSome
 * and Close. A stream is drained into m_streamBytes by the constructor, and Read then copies from
 * that memory; a regular file is read from the system at each call. Both ways advance m_nPosition,
 * from which ReadToEnd works out what is left.
 */
#include "framework/core/CFile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/core/CFileException.h"
#include "framework/core/Platform.h"

CFile::CFile(const CString& strPath, Accept accept, std::uint64_t nLimit) : m_strPath(strPath) {
    try {
        OpenFile(accept);
        if (m_bStream) {
            ReadStream(nLimit);
        } else if (m_nLength > nLimit) {
            FailOverLimit(nLimit);
        }
    } catch (...) {
        Close();  // the destructor does not run for a constructor that throws
        throw;
    }
}

CFile::~CFile() { Close(); }

// The whole stream; refused as soon as it would pass the limit, never kept beyond it.
void CFile::ReadStream(std::uint64_t nLimit) {
    char buffer[65536];
    while (const size_t nGot = ReadSome(buffer, sizeof buffer)) {
        // Checked before the append, so the bytes kept stay within the limit. With a limit of
        // 100000 and two full buffers, the second would make 131072 and is refused while 65536 are
        // held.
        if (m_streamBytes.size() + nGot > nLimit) FailOverLimit(nLimit);
        m_streamBytes.append(buffer, nGot);
    }
    m_nLength = m_streamBytes.size();
}

size_t CFile::Read(void* pBuffer, size_t nCount) {
    auto* pNext = static_cast<char*>(pBuffer);
    if (m_bStream) {
        // At the end the difference is 0, so Read returns 0 and the position does not pass the
        // length.
        const size_t nRead = std::min<std::uint64_t>(nCount, m_nLength - m_nPosition);
        std::memcpy(pNext, m_streamBytes.data() + m_nPosition, nRead);
        m_nPosition += nRead;
        return nRead;
    }
    size_t nRead = 0;
    while (nRead < nCount) {
        // ReadSome may give less than asked, so only 0 ends the loop early.
        const size_t nGot = ReadSome(pNext + nRead, nCount - nRead);
        if (nGot == 0) break;
        nRead += nGot;
    }
    m_nPosition += nRead;
    return nRead;
}

// The block is hinted before anything is written into it, when its faults are still to come.
std::string CFile::ReadToEnd(size_t nSpareCapacity) {
    const auto nLength = static_cast<size_t>(m_nLength - m_nPosition);
    std::string bytes;
    bytes.reserve(nLength + nSpareCapacity);
    Platform::PreferLargePages(bytes.data(), bytes.data() + bytes.capacity());
    bytes.resize(nLength);
    // Cuts off the unread tail if the file has shrunk since it was opened.
    bytes.resize(Read(bytes.data(), bytes.size()));
    return bytes;
}

void CFile::Fail(int nOsError) const { throw CFileException(m_strPath, nOsError); }

void CFile::Fail(const char* pszReason) const { throw CFileException(m_strPath, pszReason); }

void CFile::FailOverLimit(std::uint64_t nLimit) const {
    const bool bGigabytes = nLimit >= (std::uint64_t{1} << 30);
    // Whole units, rounded down: a limit of 1536 MB is reported as 1 GB.
    const std::string reason = "over the limit of " +
                               std::to_string(bGigabytes ? nLimit >> 30 : nLimit >> 20) +
                               (bGigabytes ? " GB" : " MB");
    Fail(reason.c_str());
}

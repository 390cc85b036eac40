#include "framework/core/CArchive.h"

#include <cassert>
#include <climits>
#include <string>

#include "framework/core/ArchiveFormat.h"
#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CArchiveException.h"
#include "framework/core/CFile.h"
#include "framework/core/CMemoryException.h"
#include "framework/core/TextEncoding.h"

using namespace ArchiveFormat;

namespace {

[[noreturn]] void FailEndOfFile(const std::string& strReason) {
    throw CArchiveException(CArchiveException::endOfFile, strReason);
}

void CheckFitsCString(std::uint64_t nBytes) {
    if (nBytes > static_cast<std::uint64_t>(INT_MAX)) throw CMemoryException();
}

}  // namespace

CArchive::CArchive(CFile& file) : m_pFile(&file) {}

CArchive::CArchive(AtomicFileWriter& writer) : m_pWriter(&writer) {}

CArchive& CArchive::operator<<(const CString& str) {
    assert(IsStoring());
    WriteLength(static_cast<std::uint32_t>(str.GetLength()));
    m_pWriter->Write(str.view());
    return *this;
}

CArchive& CArchive::operator>>(CString& str) {
    assert(IsLoading());
    const std::string strText = "text " + std::to_string(++m_nTextsLoaded) + " (at byte " +
                                std::to_string(m_pFile->GetPosition()) + ")";
    bool bWide = false;
    const std::optional<std::uint32_t> length = ReadLength(&bWide);
    if (!length) FailEndOfFile("the file ends inside the length of " + strText);
    const std::uint64_t nBytes = bWide ? 2 * std::uint64_t{*length} : *length;
    // Before any allocation: a prefix may be damaged and announce gigabytes.
    const std::uint64_t nRemaining = Remaining();
    const std::string strCutShort =
        strText + " announces " + std::to_string(nBytes) + " bytes, and the file ends after ";
    if (nBytes > nRemaining) FailEndOfFile(strCutShort + std::to_string(nRemaining) + " of them");
    CheckFitsCString(nBytes);

    std::string bytes(nBytes, '\0');
    // The file may also have shrunk since it was opened.
    if (!ReadExact(bytes.data(), nBytes)) FailEndOfFile(strCutShort + "fewer of them");
    if (bWide) {
        // An unpaired surrogate becomes U+FFFD rather than failing the whole document.
        bytes = TextEncoding::Utf8FromUtf16(bytes, TextEncoding::ByteOrder::kLittleEndian);
        CheckFitsCString(bytes.size());
    }
    str = CString(std::move(bytes));
    return *this;
}

void CArchive::WriteLength(std::uint32_t nLength) {
    char prefix[7];
    size_t nUsed = 0;
    auto put = [&](std::uint32_t nValue, int nBytes) {
        for (int i = 0; i < nBytes; ++i) prefix[nUsed++] = static_cast<char>(nValue >> (8 * i));
    };
    if (nLength <= kMaxByteLength) {
        put(nLength, 1);
    } else {
        put(kByteEscape, 1);
        if (nLength <= kMaxWordLength) {
            put(nLength, 2);
        } else {
            put(kWordEscape, 2);
            put(nLength, 4);
        }
    }
    m_pWriter->Write({prefix, nUsed});
}

// pbWide null: the writer's three forms only, as in the second prefix of a 16-bit text.
// Nothing when the file ends inside the prefix.
std::optional<std::uint32_t> CArchive::ReadLength(bool* pbWide) {
    std::uint32_t nFirst = 0;
    if (!ReadNumber(1, nFirst)) return std::nullopt;
    if (nFirst < kByteEscape) return nFirst;
    std::uint32_t nWord = 0;
    if (!ReadNumber(2, nWord)) return std::nullopt;
    if (pbWide && nWord == kWideMarker) {
        *pbWide = true;
        return ReadLength(nullptr);
    }
    if (nWord != kWordEscape) return nWord;
    std::uint32_t nDword = 0;
    if (!ReadNumber(4, nDword)) return std::nullopt;
    return nDword;
}

// A little-endian number of nBytes bytes; false at the end of the file.
bool CArchive::ReadNumber(int nBytes, std::uint32_t& nValue) {
    unsigned char bytes[4] = {};
    if (!ReadExact(bytes, static_cast<std::uint64_t>(nBytes))) return false;
    nValue = 0;
    for (int i = nBytes - 1; i >= 0; --i) nValue = nValue << 8 | bytes[i];
    return true;
}

// The file may also have shrunk since it was opened: a short read is the same end of file.
bool CArchive::ReadExact(void* pBuffer, std::uint64_t nCount) {
    return nCount <= Remaining() && m_pFile->Read(pBuffer, nCount) == nCount;
}

std::uint64_t CArchive::Remaining() const {
    const std::uint64_t nLength = m_pFile->GetLength();
    const std::uint64_t nPosition = m_pFile->GetPosition();
    return nPosition < nLength ? nLength - nPosition : 0;
}

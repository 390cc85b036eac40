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
    bool bWide = false;
    const std::uint64_t nLength = ReadLength(&bWide);
    const std::uint64_t nBytes = bWide ? 2 * nLength : nLength;
    // Before any allocation: a prefix may be damaged and announce gigabytes.
    if (nBytes > Remaining()) throw CArchiveException(CArchiveException::endOfFile);
    CheckFitsCString(nBytes);

    std::string bytes(nBytes, '\0');
    ReadExact(bytes.data(), nBytes);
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
std::uint32_t CArchive::ReadLength(bool* pbWide) {
    const std::uint8_t first = ReadByte();
    if (first < kByteEscape) return first;
    const std::uint16_t word = ReadWord();
    if (pbWide && word == kWideMarker) {
        *pbWide = true;
        return ReadLength(nullptr);
    }
    return word == kWordEscape ? ReadDword() : word;
}

std::uint8_t CArchive::ReadByte() {
    unsigned char byte = 0;
    ReadExact(&byte, 1);
    return byte;
}

std::uint16_t CArchive::ReadWord() {
    unsigned char bytes[2] = {};
    ReadExact(bytes, sizeof bytes);
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t CArchive::ReadDword() {
    unsigned char bytes[4] = {};
    ReadExact(bytes, sizeof bytes);
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void CArchive::ReadExact(void* pBuffer, std::uint64_t nCount) {
    // The file may also have shrunk since it was opened: a short read is the same end of file.
    if (nCount > Remaining() || m_pFile->Read(pBuffer, nCount) != nCount) {
        throw CArchiveException(CArchiveException::endOfFile);
    }
}

std::uint64_t CArchive::Remaining() const {
    const std::uint64_t nLength = m_pFile->GetLength();
    const std::uint64_t nPosition = m_pFile->GetPosition();
    return nPosition < nLength ? nLength - nPosition : 0;
}

#include "document/CQuillmarkFileInfo.h"

#include <algorithm>
#include <string_view>

#include "framework/core/CArchive.h"

namespace {

// Ctrl+Z, which old editors and "copy /a" put at the end of a file.
constexpr char kEndOfFileMark = '\x1A';

// Bytes of text: everything but the control characters other than tab, line feed, form feed
// (a page break in C sources) and carriage return. Every byte from 0x80 up is text, in UTF-8
// and in Windows-1252 alike.
bool IsTextByte(char ch) {
    const auto nByte = static_cast<unsigned char>(ch);
    return (nByte >= 0x20 && nByte != 0x7F) || ch == '\t' || ch == '\n' || ch == '\f' || ch == '\r';
}

bool IsText(std::string_view bytes) { return std::all_of(bytes.begin(), bytes.end(), IsTextByte); }

}  // namespace

void CQuillmarkFileInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strHFileHeader << m_strCppFileHeader;
        ar.WriteBytes(m_strTrailingBytes);
        return;
    }
    // All or nothing: a file that ends inside the second text leaves the record as it was.
    CString strHFileHeader;
    CString strCppFileHeader;
    ar >> strHFileHeader >> strCppFileHeader;
    m_strTrailingBytes = ar.ReadRemainingBytes();
    m_strHFileHeader = std::move(strHFileHeader);
    m_strCppFileHeader = std::move(strCppFileHeader);
}

CQuillmarkFileInfo::Doubt CQuillmarkFileInfo::GetDoubt() const {
    const std::string_view trailing = m_strTrailingBytes.view();
    if (trailing.find_first_not_of(kEndOfFileMark) != std::string_view::npos) {
        return Doubt::kBytesAfterTexts;
    }
    if (!IsText(m_strHFileHeader.view()) || !IsText(m_strCppFileHeader.view())) {
        return Doubt::kNotText;
    }
    return Doubt::kNone;
}

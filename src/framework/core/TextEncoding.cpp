#include "framework/core/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The characters of Windows-1252 bytes 0x80 to 0x9F; the bytes without a character (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of the same number. All other bytes are
// their Latin-1 characters.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t DecodeWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// The Windows-1252 byte of ch, or -1 when it has none.
int EncodeWindows1252(char32_t ch) {
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), ch);
    if (found != kHighControls.end()) return 0x80 + static_cast<int>(found - kHighControls.begin());
    if (ch < 0x100 && (ch < 0x80 || ch > 0x9F)) return static_cast<int>(ch);
    return -1;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

// The length of the well-formed sequence at the start of bytes, 0 when it is not one; its
// character in ch.
size_t DecodeUtf8(std::string_view bytes, char32_t& ch) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        ch = lead;
        return 1;
    }
    size_t nLength = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        nLength = 2, ch = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        nLength = 3, ch = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        nLength = 4, ch = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < nLength) return 0;
    for (size_t i = 1; i < nLength; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        ch = (ch << 6) | (byte(i) & 0x3F);
    }
    const bool bSurrogate = ch >= 0xD800 && ch <= 0xDFFF;
    return ch < min || ch > 0x10FFFF || bSurrogate ? 0 : nLength;
}

}  // namespace

bool TextEncoding::IsValidUtf8(std::string_view bytes) {
    char32_t ch = 0;
    while (!bytes.empty()) {
        const size_t nLength = DecodeUtf8(bytes, ch);
        if (nLength == 0) return false;
        bytes.remove_prefix(nLength);
    }
    return true;
}

std::string TextEncoding::Utf8FromWindows1252(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (char byte : bytes) AppendUtf8(utf8, DecodeWindows1252(static_cast<unsigned char>(byte)));
    return utf8;
}

std::optional<std::string> TextEncoding::Windows1252FromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    char32_t ch = 0;
    while (!utf8.empty()) {
        const size_t nLength = DecodeUtf8(utf8, ch);
        const int nByte = nLength == 0 ? -1 : EncodeWindows1252(ch);
        if (nByte < 0) return std::nullopt;
        bytes.push_back(static_cast<char>(nByte));
        utf8.remove_prefix(nLength);
    }
    return bytes;
}

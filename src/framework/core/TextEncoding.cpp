/*
 * Converts text one code point at a time, with UTF-8 on one side of each conversion. UTF-8 input
 * goes through DecodeUtf8, whose length of 0 stops the caller at the first bad sequence. UTF-8
 * output goes through AppendUtf8, which checks nothing and relies on its callers for a valid code
 * point. Strict and lenient UTF-16 decoding are one loop, Decode, which differs only in how it
 * treats a lone surrogate or an odd last byte.
 */
#include "framework/core/TextEncoding.h"

#include <algorithm>
#include <array>

namespace TextEncoding {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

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
    // The table goes first: U+20AC is its entry 0 and gives 0x80, and U+0081, which stands there
    // for itself, gives 0x81.
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), ch);
    if (found != kHighControls.end()) return 0x80 + static_cast<int>(found - kHighControls.begin());
    // What is left of 0x80 to 0x9F has no byte: U+0080 is refused, since byte 0x80 already means
    // U+20AC.
    if (ch < 0x100 && (ch < 0x80 || ch > 0x9F)) return static_cast<int>(ch);
    return -1;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The lead byte tells the length and each later byte carries six bits: U+20AC is split into 0x2,
// 0x02 and 0x2C and becomes E2 82 AC. A surrogate would be encoded like any other value, so
// callers must keep it out.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// unit must be below 0x10000, since only 16 bits are written; a larger code point has to be split
// into surrogates first.
void AppendUnit(std::string& out, char32_t unit, ByteOrder order) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    out += order == ByteOrder::kLittleEndian ? low : high;
    out += order == ByteOrder::kLittleEndian ? high : low;
}

// The code point that starts at text[nPos] and its length in bytes; a length of 0 when the
// bytes there are no valid UTF-8.
struct Decoded {
    char32_t cp = 0;
    size_t nLength = 0;
};

// The lead bytes of the longer sequences: their range, the sequence's length, the bits the
// lead carries, and the smallest code point that needs that length.
struct LeadByte {
    unsigned char nFirst;
    unsigned char nLast;
    size_t nLength;
    char32_t nBits;
    char32_t nMinimum;
};
// 0xC0 and 0xC1 are left out because they could only begin overlong forms, and 0xF5 and up because
// they would pass U+10FFFF. Continuation bytes are in no range either, so a sequence cannot start
// in its middle.
constexpr LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80}, {0xE0, 0xEF, 3, 0x0F, 0x800}, {0xF0, 0xF4, 4, 0x07, 0x10000}};

Decoded DecodeUtf8(std::string_view text, size_t nPos) {
    const auto first = static_cast<unsigned char>(text[nPos]);
    if (first < 0x80) return {first, 1};
    for (const LeadByte& lead : kLeadBytes) {
        if (first < lead.nFirst || first > lead.nLast) continue;
        if (nPos + lead.nLength > text.size()) return {};
        char32_t cp = first & lead.nBits;
        for (size_t i = 1; i < lead.nLength; ++i) {
            const auto next = static_cast<unsigned char>(text[nPos + i]);
            if ((next & 0xC0) != 0x80) return {};
            cp = cp << 6 | (next & 0x3F);
        }
        // The lead byte alone does not rule these out: E0 80 80 gives 0, below 0x800; ED A0 80
        // gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (cp < lead.nMinimum || cp > 0x10FFFF || IsHighSurrogate(cp) || IsLowSurrogate(cp)) {
            return {};
        }
        return {cp, lead.nLength};
    }
    return {};
}

// bExact: nothing at the first unpaired surrogate or for an odd count.
std::optional<std::string> Decode(std::string_view bytes, ByteOrder order, bool bExact) {
    if (bExact && bytes.size() % 2 != 0) return std::nullopt;
    const size_t nUnits = bytes.size() / 2;
    auto unitAt = [&](size_t i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return order == ByteOrder::kLittleEndian ? char32_t{first} | char32_t{second} << 8
                                                 : char32_t{first} << 8 | char32_t{second};
    };
    std::string out;
    out.reserve(nUnits);
    for (size_t i = 0; i < nUnits; ++i) {
        const char32_t unit = unitAt(i);
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and ++i steps over
        // its second half. A high surrogate followed by anything else is handled alone below, so
        // the unit after it is still decoded by itself.
        if (IsHighSurrogate(unit) && i + 1 < nUnits && IsLowSurrogate(unitAt(i + 1))) {
            const char32_t low = unitAt(++i);
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            if (bExact) return std::nullopt;
            AppendUtf8(out, kReplacementCharacter);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace

std::string Utf8FromUtf16(std::string_view bytes, ByteOrder order) {
    // Without bExact, Decode has no path that returns nothing, so the result is dereferenced
    // unchecked.
    return *Decode(bytes, order, false);
}

std::optional<std::string> ExactUtf8FromUtf16(std::string_view bytes, ByteOrder order) {
    return Decode(bytes, order, true);
}

std::optional<std::string> Utf16FromUtf8(std::string_view utf8, ByteOrder order) {
    std::string out;
    out.reserve(2 * utf8.size());
    for (size_t nPos = 0; nPos < utf8.size();) {
        const Decoded decoded = DecodeUtf8(utf8, nPos);
        if (decoded.nLength == 0) return std::nullopt;
        if (decoded.cp < 0x10000) {
            AppendUnit(out, decoded.cp, order);
        } else {
            // U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200
            // give DE00.
            const char32_t offset = decoded.cp - 0x10000;
            AppendUnit(out, 0xD800 + (offset >> 10), order);
            AppendUnit(out, 0xDC00 + (offset & 0x3FF), order);
        }
        nPos += decoded.nLength;
    }
    return out;
}

size_t InvalidUtf8Offset(std::string_view text) {
    for (size_t nPos = 0; nPos < text.size();) {
        const size_t nLength = DecodeUtf8(text, nPos).nLength;
        // nPos has moved by whole valid sequences only, so this is where the bad sequence starts,
        // not the byte inside it that broke it.
        if (nLength == 0) return nPos;
        nPos += nLength;
    }
    return std::string_view::npos;
}

bool IsValidUtf8(std::string_view bytes) {
    return InvalidUtf8Offset(bytes) == std::string_view::npos;
}

std::string Utf8FromWindows1252(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (char byte : bytes) AppendUtf8(utf8, DecodeWindows1252(static_cast<unsigned char>(byte)));
    return utf8;
}

std::optional<std::string> Windows1252FromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (size_t nPos = 0; nPos < utf8.size();) {
        const Decoded decoded = DecodeUtf8(utf8, nPos);
        // Bad UTF-8 and a character without a byte both end as -1, so the loop never goes on with
        // a length of 0.
        const int nByte = decoded.nLength == 0 ? -1 : EncodeWindows1252(decoded.cp);
        if (nByte < 0) return std::nullopt;
        bytes += static_cast<char>(nByte);
        nPos += decoded.nLength;
    }
    return bytes;
}

}  // namespace TextEncoding

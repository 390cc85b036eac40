/*
 * Turns a description's raw bytes into UTF-8 text, or refuses them with a DescriptionError. A
 * leading byte order mark picks the UTF-16 conversion, whose result lands in the caller's string;
 * bytes without one must already be UTF-8 and are viewed in place. Both paths end by dropping
 * trailing Ctrl+Z characters.
 */
#include "description/DescriptionText.h"

#include <algorithm>
#include <cstdio>

#include "description/DescriptionReader.h"
#include "framework/core/TextEncoding.h"

using TextEncoding::ByteOrder;

namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char kCtrlZ = '\x1A';  // the end of a text file to MS-DOS, still added by some tools
constexpr const char* kSaveAsUtf8 = "; save the description as UTF-8";

std::string Utf8OrRefuse(std::string_view bytes, ByteOrder order) {
    std::optional<std::string> text = TextEncoding::ExactUtf8FromUtf16(bytes, order);
    if (!text)
        throw DescriptionError(std::string("not UTF-16 after its byte order mark") + kSaveAsUtf8);
    return std::move(*text);
}

// "byte 0xE9 at line 3, column 17", columns counted in bytes from 1.
std::string PlaceOfByte(std::string_view text, size_t nPos) {
    const size_t nLineStart = text.rfind('\n', nPos) + 1;  // 0 on the first line
    char code[5];
    // Without the cast, a signed char from 0x80 up would be sign-extended and overflow the four
    // digits and NUL that fit in code.
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(text[nPos]));
    return "byte " + std::string(code) + " at line " +
           std::to_string(std::count(text.begin(), text.begin() + nPos, '\n') + 1) + ", column " +
           std::to_string(nPos - nLineStart + 1);
}

}  // namespace

std::string_view DescriptionUtf8(std::string_view bytes, std::string& converted) {
    std::string_view text = bytes;
    if (bytes.starts_with(kUtf16LeMark)) {
        converted = Utf8OrRefuse(bytes.substr(kUtf16LeMark.size()), ByteOrder::kLittleEndian);
        text = converted;
    } else if (bytes.starts_with(kUtf16BeMark)) {
        converted = Utf8OrRefuse(bytes.substr(kUtf16BeMark.size()), ByteOrder::kBigEndian);
        text = converted;
    } else {
        const size_t nInvalid = TextEncoding::InvalidUtf8Offset(text);
        if (nInvalid != std::string::npos) {
            throw DescriptionError("not UTF-8: " + PlaceOfByte(text, nInvalid) + " is no UTF-8" +
                                   kSaveAsUtf8);
        }
    }
    while (text.ends_with(kCtrlZ)) text.remove_suffix(1);
    // Only the view was shortened: bytes or converted still holds the marks.
    return text;
}

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Conversions between UTF-8, the program's text, and the encodings other texts come in: the
// UTF-16 that Windows programs write (a document's 16-bit texts, a description saved by
// PowerShell, a project file), given as bytes in either byte order, and Windows-1252, in which
// documents written on the platform the program comes from hold their texts. Every byte value
// has a Windows-1252 character (the five bytes without one stand for the C1 control of the
// same number), so any bytes survive the round trip through Unicode.
namespace TextEncoding {

enum class ByteOrder { kLittleEndian, kBigEndian };

// UTF-16 bytes to UTF-8. A surrogate without its partner becomes U+FFFD, as other decoders
// do; a last odd byte is dropped.
std::string Utf8FromUtf16(std::string_view bytes, ByteOrder order);

// The same, or nothing when the bytes are no exact UTF-16 (an odd count, a surrogate without
// its partner): converting a result back gives the bytes it came from.
std::optional<std::string> ExactUtf8FromUtf16(std::string_view bytes, ByteOrder order);

// UTF-8 to UTF-16 bytes in the byte order; nothing when the text is not valid UTF-8.
std::optional<std::string> Utf16FromUtf8(std::string_view utf8, ByteOrder order);

// The offset of the first byte that is not part of a valid UTF-8 sequence (an overlong form,
// a surrogate and a code point past U+10FFFF are not valid), or npos when there is none.
size_t InvalidUtf8Offset(std::string_view text);

// Whether the bytes are valid UTF-8 throughout, in the sense of InvalidUtf8Offset.
bool IsValidUtf8(std::string_view bytes);

// Each byte decoded as its Windows-1252 character, in UTF-8.
std::string Utf8FromWindows1252(std::string_view bytes);

// The Windows-1252 bytes of the UTF-8 text; nothing when it is not valid UTF-8 or a character
// of it has no Windows-1252 byte.
std::optional<std::string> Windows1252FromUtf8(std::string_view utf8);

}  // namespace TextEncoding

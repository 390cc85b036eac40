#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between the encodings the program's texts come in: UTF-8, which the program
// holds inside, and Windows-1252, in which documents written on the platform the program comes
// from hold their texts. Every byte value has a Windows-1252 character (the five bytes
// without one stand for the C1 control of the same number), so any bytes survive the round
// trip through Unicode.
namespace TextEncoding {

// Well-formed UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Each byte decoded as its Windows-1252 character, in UTF-8.
std::string Utf8FromWindows1252(std::string_view bytes);

// The Windows-1252 bytes of the valid UTF-8 text utf8; nothing when a character of it has no
// Windows-1252 byte.
std::optional<std::string> Windows1252FromUtf8(std::string_view utf8);

}  // namespace TextEncoding

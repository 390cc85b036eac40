#pragma once

#include <cstdint>

// The archive's length-prefixed text, shared by its reader and writer (doc/document_format.md).
//
// A text is a length prefix and then its bytes; numbers are little-endian. The writer picks the
// shortest form for the length L:
//   L <= 254                 one byte L
//   255 <= L <= 65533        0xFF, then L as 16 bits
//   L >= 65534               0xFF, 0xFFFF, then L as 32 bits
// The reader also accepts 0xFF, 0xFFFE, a second prefix in the forms above counting 16-bit
// characters, and those characters as UTF-16LE.
namespace ArchiveFormat {

// A first byte below this is the whole length.
inline constexpr std::uint8_t kByteEscape = 0xFF;
// After kByteEscape: a 32-bit length follows.
inline constexpr std::uint16_t kWordEscape = 0xFFFF;
// After kByteEscape: the text is stored in 16-bit characters.
inline constexpr std::uint16_t kWideMarker = 0xFFFE;

// The longest text with a one-byte prefix, and with a three-byte prefix.
inline constexpr std::uint32_t kMaxByteLength = kByteEscape - 1;
inline constexpr std::uint32_t kMaxWordLength = kWideMarker - 1;

}  // namespace ArchiveFormat

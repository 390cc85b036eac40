/*
 * Builds and writes document files byte by byte, the header text before the .cpp text.
 */
#include "DocumentFiles.h"

#include <cassert>

#include "support/TempDir.h"

namespace {

// The short forms of the prefix are enough for test texts.
std::string Prefixed(const std::string& text) {
    assert(text.size() < 65534);
    if (text.size() < 255) return std::string(1, static_cast<char>(text.size())) + text;
    // A text of 300 bytes (0x012C) gets the prefix FF 2C 01, low byte first. Length 255 needs this
    // form too, because FF is its mark.
    return std::string("\xFF") + static_cast<char>(text.size() & 0xFF) +
           static_cast<char>(text.size() >> 8) + text;
}

}  // namespace

std::string DocumentBytes(const std::string& strH, const std::string& strCpp) {
    return Prefixed(strH) + Prefixed(strCpp);
}

void WriteDocument(const std::string& path, const std::string& strH, const std::string& strCpp) {
    WriteFileBytes(path, DocumentBytes(strH, strCpp));
}

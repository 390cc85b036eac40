/*
 * Builds the saved form of two templates in memory, each text preceded by its length.
 */
#include "support/TemplateDocumentBytes.h"

#include <cstdint>

namespace {

void AppendLittleEndian(std::string& bytes, std::uint32_t nValue, int nBytes) {
    // Lowest byte first: 300 (0x012C) in two bytes gives 2C 01.
    for (int i = 0; i < nBytes; ++i) bytes += static_cast<char>(nValue >> (8 * i));
}

}  // namespace

std::string TemplateDocumentBytes(const std::string& strH, const std::string& strCpp) {
    std::string bytes;
    for (const std::string* pText : {&strH, &strCpp}) {
        const auto nLength = static_cast<std::uint32_t>(pText->size());
        if (nLength < 0xFF) {
            AppendLittleEndian(bytes, nLength, 1);
        } else if (nLength < 0xFFFE) {
            AppendLittleEndian(bytes, 0xFF, 1);
            AppendLittleEndian(bytes, nLength, 2);
        } else {
            // 0xFFFE already takes this form: FF FF FF, then FE FF 00 00.
            AppendLittleEndian(bytes, 0xFFFFFF, 3);
            AppendLittleEndian(bytes, nLength, 4);
        }
        bytes += *pText;
    }
    return bytes;
}

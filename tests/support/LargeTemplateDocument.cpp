#include "support/LargeTemplateDocument.h"

#include <cassert>
#include <fstream>
#include <stdexcept>

namespace {

// The document's 7-byte prefix for a text of 65534 bytes or more.
std::string LongPrefix(std::uint32_t nLength) {
    std::string prefix = "\xFF\xFF\xFF";
    for (int i = 0; i < 4; ++i) prefix += static_cast<char>(nLength >> (8 * i));
    return prefix;
}

}  // namespace

void LargeTemplateDocument::Write(const std::string& strPath, std::uint64_t nBytes) {
    const std::string h = kHTemplate;
    const std::string first = kFirstLine;
    const std::string last = kLastLine;
    assert(nBytes >= first.size() + last.size() && nBytes < (std::uint64_t{1} << 32));
    assert(h.size() < 0xFF);

    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out << static_cast<char>(h.size()) << h << LongPrefix(static_cast<std::uint32_t>(nBytes))
        << first;
    // Seeking past the end and writing there leaves a hole that reads as NUL bytes.
    out.seekp(static_cast<std::streamoff>(out.tellp()) +
              static_cast<std::streamoff>(nBytes - first.size() - last.size()));
    out << last;
    if (!out.flush()) throw std::runtime_error("cannot write " + strPath);
}

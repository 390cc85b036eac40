// Adds a class to a project or filters file made of arbitrary bytes. Either the text is
// refused, or the new text holds every old byte in order, parses as XML in the encoding it was
// spliced in, names both files (when the old one could name neither in any spelling or by a
// wildcard), and takes nothing more when the class is added again.
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ProjectFileError.h"
#include "cli/ProjectSplice.h"
#include "framework/core/TextEncoding.h"

namespace {

const std::vector<ProjectItem> kItems = {{"ClInclude", "src\\Shape.h"},
                                         {"ClCompile", "src\\Shape.cpp"}};

bool HoldsInOrder(std::string_view whole, std::string_view part) {
    size_t nPos = 0;
    for (const char ch : whole) {
        if (nPos < part.size() && part[nPos] == ch) ++nPos;
    }
    return nPos == part.size();
}

// The encoding a text is spliced in: UTF-16 after its byte order mark, else UTF-8.
pugi::xml_encoding EncodingOf(std::string_view text) {
    if (text.starts_with("\xFF\xFE")) return pugi::encoding_utf16_le;
    if (text.starts_with("\xFE\xFF")) return pugi::encoding_utf16_be;
    return pugi::encoding_utf8;
}

// Whether the text, read as it is spliced, may name the files already: it holds "shape" in
// any letter case, or a wildcard.
bool MayNameShape(std::string_view text) {
    const pugi::xml_encoding encoding = EncodingOf(text);
    std::string utf8(text);
    if (encoding != pugi::encoding_utf8) {
        utf8 = TextEncoding::Utf8FromUtf16(text, encoding == pugi::encoding_utf16_le
                                                     ? TextEncoding::ByteOrder::kLittleEndian
                                                     : TextEncoding::ByteOrder::kBigEndian);
    }
    if (utf8.find_first_of("*?") != std::string::npos) return true;
    for (size_t i = 0; i + 5 <= utf8.size(); ++i) {
        std::string word = utf8.substr(i, 5);
        for (char& ch : word) ch = static_cast<char>(ch | 0x20);
        if (word == "shape") return true;
    }
    return false;
}

bool Parses(const std::string& text, pugi::xml_document& document) {
    return document.load_buffer(text.data(), text.size(), pugi::parse_default, EncodingOf(text));
}

bool NamesBoth(const pugi::xml_document& document) {
    for (const ProjectItem& item : kItems) {
        const std::string query =
            "//" + std::string(item.pszKind) + "[@Include='" + item.strInclude + "']";
        if (!document.select_node(query.c_str())) return false;
    }
    return true;
}

void Check(std::string_view text, std::string (*add)(std::string, std::span<const ProjectItem>)) {
    std::string added;
    try {
        added = add(std::string(text), kItems);
    } catch (const ProjectFileError&) {
        return;
    }
    pugi::xml_document document;
    if (!HoldsInOrder(added, text) || !Parses(added, document)) __builtin_trap();
    if (!MayNameShape(text) && !NamesBoth(document)) __builtin_trap();
    if (add(added, kItems) != added) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    const std::string_view text(reinterpret_cast<const char*>(pData), nSize);
    Check(text, AddProjectItems);
    Check(text, AddFilterItems);
    return 0;
}

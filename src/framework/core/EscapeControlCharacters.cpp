#include "framework/core/EscapeControlCharacters.h"

namespace {

// The UTF-8 forms of the characters beyond C0 and DEL that are escaped, by their first bytes;
// the last byte is a range.
struct Sequence {
    std::string_view lead;
    unsigned char first;
    unsigned char last;
};

constexpr Sequence kEscapedSequences[] = {
    {"\xC2", 0x80, 0x9F},      // C1 controls
    {"\xD8", 0x9C, 0x9C},      // U+061C arabic letter mark
    {"\xE2\x80", 0x8E, 0x8F},  // U+200E, U+200F left-to-right and right-to-left marks
    {"\xE2\x80", 0xA8, 0xAE},  // U+2028, U+2029 separators; U+202A to U+202E embeddings
    {"\xE2\x81", 0xA6, 0xA9},  // U+2066 to U+2069 isolates
};

// The length of the escaped sequence that begins text, or 0.
size_t EscapedSequenceAt(std::string_view text) {
    for (const Sequence& sequence : kEscapedSequences) {
        const size_t n = sequence.lead.size();
        if (text.size() <= n || !text.starts_with(sequence.lead)) continue;
        const auto last = static_cast<unsigned char>(text[n]);
        if (last >= sequence.first && last <= sequence.last) return n + 1;
    }
    return 0;
}

bool IsControl(unsigned char ch, LineBreaks lineBreaks) {
    if (lineBreaks == LineBreaks::kKept && (ch == '\n' || ch == '\t')) return false;
    return ch < 0x20 || ch == 0x7F;
}

void AppendEscape(std::string& text, unsigned char ch) {
    constexpr char kHex[] = "0123456789abcdef";
    text += "\\x";
    text += kHex[ch >> 4];
    text += kHex[ch & 0xF];
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text, LineBreaks lineBreaks) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t nEscaped = EscapedSequenceAt(text.substr(i));
        if (nEscaped == 0 && IsControl(static_cast<unsigned char>(text[i]), lineBreaks)) {
            nEscaped = 1;
        }
        if (nEscaped == 0) {
            escaped += text[i++];
            continue;
        }
        for (; nEscaped > 0; --nEscaped)
            AppendEscape(escaped, static_cast<unsigned char>(text[i++]));
    }
    return escaped;
}

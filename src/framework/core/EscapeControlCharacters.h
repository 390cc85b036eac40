#pragma once

#include <string>
#include <string_view>

// Whether a text's own line feeds and tabs stay: those of a message do; a name or a path from
// outside, put into a message, must not break its lines.
enum class LineBreaks { kKept, kEscaped };

// text with every character that could act on a terminal or change how a message reads shown
// as "\xHH", one escape per byte: the C0 controls (line feed and tab kept with
// LineBreaks::kKept), DEL and, in UTF-8, the C1 controls U+0080 to U+009F, the bidirectional
// controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) and the line and
// paragraph separators U+2028 and U+2029. Every other byte, valid UTF-8 or not, stays.
std::string EscapeControlCharacters(std::string_view text, LineBreaks lineBreaks);

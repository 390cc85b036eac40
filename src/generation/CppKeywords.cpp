/*
 * Looks a word up in a fixed table of reserved words. IsClassName relies on the answer to turn
 * down names that have the right characters but that a compiler would not take.
 */
#include "generation/CppKeywords.h"

#include <algorithm>
#include <iterator>

namespace {

// The keywords of C++20, then the alternative tokens that are spelt as words.
constexpr std::string_view kKeywords[] = {
    "alignas",       "alignof",     "asm",       "auto",       "bool",         "break",
    "case",          "catch",       "char",      "char8_t",    "char16_t",     "char32_t",
    "class",         "co_await",    "co_return", "co_yield",   "concept",      "const",
    "consteval",     "constexpr",   "constinit", "const_cast", "continue",     "decltype",
    "default",       "delete",      "do",        "double",     "dynamic_cast", "else",
    "enum",          "explicit",    "export",    "extern",     "false",        "float",
    "for",           "friend",      "goto",      "if",         "inline",       "int",
    "long",          "mutable",     "namespace", "new",        "noexcept",     "nullptr",
    "operator",      "private",     "protected", "public",     "register",     "reinterpret_cast",
    "requires",      "return",      "short",     "signed",     "sizeof",       "static",
    "static_assert", "static_cast", "struct",    "switch",     "template",     "this",
    "thread_local",  "throw",       "true",      "try",        "typedef",      "typeid",
    "typename",      "union",       "unsigned",  "using",      "virtual",      "void",
    "volatile",      "wchar_t",     "while",     "and",        "and_eq",       "bitand",
    "bitor",         "compl",       "not",       "not_eq",     "or",           "or_eq",
    "xor",           "xor_eq",
};

}  // namespace

bool IsCppKeyword(std::string_view word) {
    // Searches from front to back because the table as a whole is not sorted: "and" comes after
    // "while", so a binary search could miss entries. Whole words are compared, so "int" is found
    // while "in" and "int_" are not, and an empty word matches nothing.
    return std::ranges::find(kKeywords, word) != std::end(kKeywords);
}

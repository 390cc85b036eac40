#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "generation/CppKeywords.h"

namespace {

// The keywords of C++20 as the standard lists them, and its alternative tokens that are
// words: each one, whatever the table in the code holds.
constexpr std::string_view kStandardKeywords[] = {
    "alignas",       "alignof",     "asm",       "auto",      "bool",         "break",
    "case",          "catch",       "char",      "char8_t",   "char16_t",     "char32_t",
    "class",         "concept",     "const",     "consteval", "constexpr",    "constinit",
    "const_cast",    "continue",    "co_await",  "co_return", "co_yield",     "decltype",
    "default",       "delete",      "do",        "double",    "dynamic_cast", "else",
    "enum",          "explicit",    "export",    "extern",    "false",        "float",
    "for",           "friend",      "goto",      "if",        "inline",       "int",
    "long",          "mutable",     "namespace", "new",       "noexcept",     "nullptr",
    "operator",      "private",     "protected", "public",    "register",     "reinterpret_cast",
    "requires",      "return",      "short",     "signed",    "sizeof",       "static",
    "static_assert", "static_cast", "struct",    "switch",    "template",     "this",
    "thread_local",  "throw",       "true",      "try",       "typedef",      "typeid",
    "typename",      "union",       "unsigned",  "using",     "virtual",      "void",
    "volatile",      "wchar_t",     "while",
};
constexpr std::string_view kAlternativeTokens[] = {
    "and", "and_eq", "bitand", "bitor", "compl", "not", "not_eq", "or", "or_eq", "xor", "xor_eq",
};

}  // namespace

TEST(CppKeywordsTest, EveryKeywordAndAlternativeTokenOfTheStandardIsOne) {
    EXPECT_EQ(std::size(kStandardKeywords), 81u);
    for (const std::string_view word : kStandardKeywords) EXPECT_TRUE(IsCppKeyword(word)) << word;
    for (const std::string_view word : kAlternativeTokens) EXPECT_TRUE(IsCppKeyword(word)) << word;
}

// Only the words themselves: not in another letter case, not longer or shorter, not the
// identifiers with a special meaning in some places.
TEST(CppKeywordsTest, OtherWordsAreNone) {
    for (const std::string_view word :
         {"Mutable", "CLASS", "int_", "_int", "in", "classes", "co_", "char64_t", "override",
          "final", "import", "module", "transaction_safe", "", "NULL", "main"}) {
        EXPECT_FALSE(IsCppKeyword(word)) << word;
    }
}

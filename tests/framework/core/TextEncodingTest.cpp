#include <gtest/gtest.h>

#include <string>

#include "framework/core/TextEncoding.h"

using namespace std::string_literals;
using TextEncoding::ByteOrder;

namespace {

// "Aé€😀": one, two, three and four bytes of UTF-8; the last a surrogate pair in UTF-16.
const std::string kUtf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
const std::string kUtf16Le = "A\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE"s;
const std::string kUtf16Be = "\0A\0\xE9\x20\xAC\xD8\x3D\xDE\x00"s;

TEST(TextEncodingTest, BothByteOrdersBothWays) {
    EXPECT_EQ(TextEncoding::Utf8FromUtf16(kUtf16Le, ByteOrder::kLittleEndian), kUtf8);
    EXPECT_EQ(TextEncoding::ExactUtf8FromUtf16(kUtf16Be, ByteOrder::kBigEndian), kUtf8);
    EXPECT_EQ(TextEncoding::Utf16FromUtf8(kUtf8, ByteOrder::kLittleEndian), kUtf16Le);
    EXPECT_EQ(TextEncoding::Utf16FromUtf8(kUtf8, ByteOrder::kBigEndian), kUtf16Be);
}

// What has no exact form: replaced where any text will do, refused where it must come back.
TEST(TextEncodingTest, UnpairedSurrogatesAndOddCounts) {
    const struct {
        std::string bytes;
        std::string strReplaced;
    } cases[] = {
        {"A\0\x00\xD8"s, "A\xEF\xBF\xBD"},  // a high surrogate at the end
        {"\x00\xDC"
         "B\0"s,
         "\xEF\xBF\xBD"
         "B"},           // a low surrogate first
        {"A\0B"s, "A"},  // an odd count
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::Utf8FromUtf16(c.bytes, ByteOrder::kLittleEndian), c.strReplaced);
        EXPECT_FALSE(TextEncoding::ExactUtf8FromUtf16(c.bytes, ByteOrder::kLittleEndian));
    }
}

TEST(TextEncodingTest, InvalidUtf8) {
    const struct {
        std::string text;
        size_t nOffset;
    } cases[] = {
        {kUtf8, std::string::npos},
        {"", std::string::npos},
        {"caf\xE9 au lait", 3},                    // Windows-1252
        {"ab\xC0\x80", 2},                         // an overlong NUL
        {"\xE0\x80\xAF", 0},                       // an overlong slash
        {"x\xED\xA0\x80", 1},                      // a surrogate
        {"\xF4\x90\x80\x80", 0},                   // past U+10FFFF
        {"ok\xE2\x82", 2},                         // cut short at the end
        {"\xC3\xA9\x80", 2},                       // a continuation byte alone
        {"\xF4\x8F\xBF\xBF!", std::string::npos},  // U+10FFFF itself
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::InvalidUtf8Offset(c.text), c.nOffset) << c.text;
        EXPECT_EQ(TextEncoding::Utf16FromUtf8(c.text, ByteOrder::kLittleEndian).has_value(),
                  c.nOffset == std::string::npos)
            << c.text;
    }
}

}  // namespace

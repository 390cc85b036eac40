#include <gtest/gtest.h>

#include "framework/core/Ascii.h"

// The bytes next to the letters' ranges, and the bytes of UTF-8 and Windows-1252 letters, are
// no ASCII letters, whatever the locale.
TEST(AsciiTest, LettersAndDigitsAreAsciisOnly) {
    for (const char ch : {'A', 'Z', 'a', 'z', 'q'}) EXPECT_TRUE(IsAsciiLetter(ch)) << ch;
    for (const char ch : {'@', '[', '`', '{', '0', '_', '\xC3', '\xC4', '\xE4'}) {
        EXPECT_FALSE(IsAsciiLetter(ch)) << static_cast<int>(ch);
    }
    for (const char ch : {'0', '9'}) EXPECT_TRUE(IsAsciiDigit(ch)) << ch;
    for (const char ch : {'/', ':', 'a', '\xB2'}) EXPECT_FALSE(IsAsciiDigit(ch)) << ch;
}

TEST(AsciiTest, CaseDoesNotCountForAsciiLettersAlone) {
    EXPECT_EQ(AsciiLower('A'), 'a');
    EXPECT_EQ(AsciiLower('Z'), 'z');
    EXPECT_EQ(AsciiLower('@'), '@');
    EXPECT_EQ(AsciiLower('['), '[');
    EXPECT_EQ(AsciiLower('\xC4'), '\xC4');
    EXPECT_TRUE(EqualsIgnoringAsciiCase("Const Pointer", "const POINTER"));
    EXPECT_TRUE(EqualsIgnoringAsciiCase(".VcxProj", ".vcxproj"));
    EXPECT_TRUE(EqualsIgnoringAsciiCase("", ""));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("Data", "Dat"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("@", "`"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC3\x84", "\xC3\xA4"));  // Ä and ä in UTF-8
}

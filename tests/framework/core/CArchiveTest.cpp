/*
 * Checks the byte format in which CArchive keeps CString texts, in both directions and with
 * damaged input. The fixture turns texts into raw bytes through an AtomicFileWriter and raw bytes
 * back into texts through a CFile, both over one path in a temporary folder. Tests can therefore
 * compare stored bytes with literals, or feed the loader bytes that the writer would not produce.
 * Input that ends too early must raise CArchiveException with the text's number and offset,
 * without a large allocation first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LargestAllocation.h"
#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CArchive.h"
#include "framework/core/CArchiveException.h"
#include "framework/core/CFile.h"
#include "support/TempDir.h"

using namespace std::string_literals;

namespace {

class CArchiveTest : public ::testing::Test {
protected:
    // The bytes an archive stores for texts.
    std::string Store(const std::vector<CString>& texts) {
        {
            AtomicFileWriter writer(m_strPath.c_str());
            CArchive ar(writer);
            EXPECT_TRUE(ar.IsStoring());
            for (const CString& text : texts) ar << text;
            // Nothing reaches the path before the commit, and it runs while ar still exists, so
            // the texts must have reached the writer by then. The inner scope ends both objects
            // before the file is read back.
            writer.Commit();
        }
        return ReadFileBytes(m_strPath);
    }

    // The first nCount texts an archive loads from bytes.
    std::vector<CString> Load(const std::string& bytes, size_t nCount) {
        // Replaces whatever Store left at the same path. An exception from the loop below passes
        // through to the caller, which the tests of truncated files rely on.
        WriteFileBytes(m_strPath, bytes);
        CFile file(m_strPath.c_str());
        CArchive ar(file);
        EXPECT_TRUE(ar.IsLoading());
        std::vector<CString> texts(nCount);
        for (CString& text : texts) ar >> text;
        return texts;
    }

    TempDir m_dir;
    // Initialised from m_dir, so it must stay declared after it.
    std::string m_strPath = m_dir.File("archive");
};

// Lengths up to 254 take one byte. From 255 on, FF leads a 16-bit little-endian length: 256 gives
// FF 00 01. 65534 would read FF FE FF there, which marks 16-bit text, so it already takes the
// 32-bit form after FF FF FF.
struct PrefixCase {
    int nLength;
    std::string strPrefix;
};

// The writer's shortest form at each boundary.
const PrefixCase kPrefixCases[] = {
    {0, "\x00"s},
    {1, "\x01"s},
    {254, "\xFE"s},
    {255, "\xFF\xFF\x00"s},
    {256, "\xFF\x00\x01"s},
    {65533, "\xFF\xFD\xFF"s},
    {65534, "\xFF\xFF\xFF\xFE\xFF\x00\x00"s},
    {65535, "\xFF\xFF\xFF\xFF\xFF\x00\x00"s},
    {70000, "\xFF\xFF\xFF\x70\x11\x01\x00"s},
};

}  // namespace

TEST_F(CArchiveTest, StoresTheShortestPrefixAndLoadsItBack) {
    for (const PrefixCase& c : kPrefixCases) {
        SCOPED_TRACE(c.nLength);
        std::string text;
        for (int i = 0; i < c.nLength; ++i) text += static_cast<char>('a' + i % 26);
        const std::string bytes = Store({CString(text)});
        EXPECT_EQ(bytes, c.strPrefix + text);
        EXPECT_EQ(Load(bytes, 1)[0].str(), text);
    }
}

TEST_F(CArchiveTest, KeepsEveryByteValue) {
    std::string text;
    for (int i = 0; i < 256; ++i) text += static_cast<char>(i);
    // The explicit length 3 is needed because the literal starts with a NUL, where a plain C
    // string would end.
    const std::vector<CString> texts = {CString(text), CString(std::string("\0\r\n", 3))};
    EXPECT_EQ(Load(Store(texts), 2), texts);
}

TEST_F(CArchiveTest, LoadsLongerPrefixesThanNeeded) {
    // Five fits in one byte, yet the 16-bit and 32-bit forms must load too.
    EXPECT_EQ(Load("\xFF\x05\x00hello"s, 1)[0], "hello");
    EXPECT_EQ(Load("\xFF\xFF\xFF\x05\x00\x00\x00hello"s, 1)[0], "hello");
}

// After FF FE FF comes a count of 16-bit units, not bytes, then the units in little-endian order:
// D83D DE00 counts as two and becomes one four-byte UTF-8 character. Each unpaired surrogate
// becomes EF BF BD.
TEST_F(CArchiveTest, LoadsSixteenBitTextsAsUtf8) {
    const struct {
        const char* pszName;
        std::string strBytes;
        std::string strUtf8;
    } cases[] = {
        {"ascii and latin", "\xFF\xFE\xFF\x03h\x00\xE9\x00\xAC\x20"s, "h\xC3\xA9\xE2\x82\xAC"},
        {"empty", "\xFF\xFE\xFF\x00"s, ""},
        {"count in three bytes", "\xFF\xFE\xFF\xFF\x01\x00\x41\x00"s, "A"},
        {"NUL character", "\xFF\xFE\xFF\x01\x00\x00"s, "\0"s},
        {"surrogate pair", "\xFF\xFE\xFF\x02\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
        {"high surrogate at the end", "\xFF\xFE\xFF\x02\x41\x00\x3D\xD8"s, "A\xEF\xBF\xBD"},
        {"high surrogate before a letter", "\xFF\xFE\xFF\x02\x3D\xD8\x41\x00"s, "\xEF\xBF\xBD\x41"},
        {"lone low surrogate", "\xFF\xFE\xFF\x01\x00\xDE"s, "\xEF\xBF\xBD"},
        {"two high surrogates", "\xFF\xFE\xFF\x02\x3D\xD8\x3D\xD8"s, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The trailing "ok" shows that the loader consumed exactly the first text's bytes.
        EXPECT_EQ(Load(c.strBytes + "\x02ok", 2), (std::vector<CString>{CString(c.strUtf8), "ok"}));
    }
}

// Announced sizes are in bytes, so 16-bit counts are doubled. In the "billions" case four of the x
// bytes serve as the count: 0x78787878 is 2021161080 units, or 4042322160 bytes, and 10 of the 14
// remain.
TEST_F(CArchiveTest, FileThatEndsEarlyIsEndOfFileAndSaysWhere) {
    const std::string kInLength = "the file ends inside the length of text 1 (at byte 0)";
    const struct {
        const char* pszName;
        std::string strBytes;
        std::string strReason;
    } cases[] = {
        {"empty", "", kInLength},
        {"text cut short", "\x05"s + "abc",
         "text 1 (at byte 0) announces 5 bytes, and the file ends after 3 of them"},
        {"escape only", "\xFF", kInLength},
        {"16-bit length cut short", "\xFF\x10", kInLength},
        {"32-bit length cut short", "\xFF\xFF\xFF\x01\x00"s, kInLength},
        {"4 GB announced in 20 bytes", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF" + std::string(13, 'x'),
         "text 1 (at byte 0) announces 4294967295 bytes, and the file ends after 13 of them"},
        {"billions of characters announced", "\xFF\xFE\xFF\xFF\xFF\xFF" + std::string(14, 'x'),
         "text 1 (at byte 0) announces 4042322160 bytes, and the file ends after 10 of them"},
        {"wide marker in the count", "\xFF\xFE\xFF\xFF\xFE\xFF"s + "abcd",
         "text 1 (at byte 0) announces 131068 bytes, and the file ends after 4 of them"},
        {"odd byte of a character", "\xFF\xFE\xFF\x02\x61\x00\x62"s,
         "text 1 (at byte 0) announces 4 bytes, and the file ends after 3 of them"},
        {"count missing", "\xFF\xFE\xFF", kInLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        try {
            Load(c.strBytes, 1);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile);
            EXPECT_EQ(e.what(), c.strReason);
        }
    }
    // The second text, after the first's three bytes.
    try {
        // The literal is split because a hex escape takes every hex digit that follows, so "ab"
        // and "cd" would be drawn into it.
        Load(
            "\x02"
            "ab"
            "\xFF\x00\x01"
            "cd"s,
            2);
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_STREQ(e.what(),
                     "text 2 (at byte 3) announces 256 bytes, and the file ends after 2 of them");
    }
}

TEST_F(CArchiveTest, DamagedPrefixTakesNoMemory) {
    const std::string prefixes[] = {
        "\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s,              // 4 GB
        "\xFF\xFF\xFF\x00\x00\x00\x40"s,              // 1 GB, which a CString could hold
        "\xFF\xFE\xFF\xFF\xFF\xFF\x00\x00\x00\x20"s,  // 512 M characters
    };
    for (const std::string& prefix : prefixes) {
        WriteFileBytes(m_strPath, prefix + std::string(13, 'x'));
        CFile file(m_strPath.c_str());
        CArchive ar(file);
        CString text;
        // Created only once the file and archive are ready, so that the load itself is measured.
        const LargestAllocation largest;
        EXPECT_THROW(ar >> text, CArchiveException);
        EXPECT_LT(largest.Bytes(), 4096u);
    }
}

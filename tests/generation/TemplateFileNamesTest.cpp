/*
 * Checks how FollowFileExtensions rewrites the extensions after the <FileName> placeholder in a
 * template text. Each row gives a text and the two extensions of a CodeStyle, and Followed returns
 * the rewritten text for comparison.
 */
#include <gtest/gtest.h>

#include "generation/TemplateFileNames.h"
#include "model/CodeStyle.h"

namespace {

// FollowFileExtensions edits its text in place, so the literal is first copied into a CString that
// can be changed and returned.
CString Followed(const char* pszTemplate, const char* pszHeader, const char* pszSource) {
    CodeStyle style;
    style.m_strHeaderExtension = pszHeader;
    style.m_strSourceExtension = pszSource;
    CString text = pszTemplate;
    FollowFileExtensions(text, style);
    return text;
}

TEST(TemplateFileNamesTest, TheFilesNamesTakeTheExtensions) {
    // A dot after the extension ends it, so "<FileName>.h.bak" changes, while a further letter or
    // digit makes it another name, as in ".h2". In the swap row, replacing .h by .cpp and then
    // .cpp by .h in two passes would turn both names into .h.
    const struct {
        const char* pszTemplate;
        const char* pszHeader;
        const char* pszSource;
        const char* pszExpected;
    } cases[] = {
        {"#include \"<FileName>.h\"\r\n", ".hpp", ".cxx", "#include \"<FileName>.hpp\"\r\n"},
        {"// Implementation File <FileName>.cpp\r\n", ".hpp", ".cxx",
         "// Implementation File <FileName>.cxx\r\n"},
        {"<FileName>.h", ".hh", ".cpp", "<FileName>.hh"},  // at the end of the text
        {"<FileName>.h <FileName>.cpp <FileName>.h", ".hh", ".cc",
         "<FileName>.hh <FileName>.cc <FileName>.hh"},
        {"<FileName>.h.bak", ".hh", ".cc", "<FileName>.hh.bak"},
        // Longer names, other names and other letter case stay.
        {"<FileName>.hpp <FileName>.cppm <FileName>.h2", ".hh", ".cc",
         "<FileName>.hpp <FileName>.cppm <FileName>.h2"},
        {"<FileName>.H <filename>.h <FileName> .h Shape.h", ".hh", ".cc",
         "<FileName>.H <filename>.h <FileName> .h Shape.h"},
        // One pass: swapped extensions swap.
        {"<FileName>.h / <FileName>.cpp", ".cpp", ".h", "<FileName>.cpp / <FileName>.h"},
        {"<FileName>.h / <FileName>.cpp", ".h", ".cxx", "<FileName>.h / <FileName>.cxx"},
        {"<FileName>.h / <FileName>.cpp", ".h", ".cpp", "<FileName>.h / <FileName>.cpp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Followed(c.pszTemplate, c.pszHeader, c.pszSource), c.pszExpected)
            << c.pszTemplate << " " << c.pszHeader << " " << c.pszSource;
    }
}

}  // namespace

/*
 * Checks which namespaces and file extensions FindStyleFault accepts, and the exact wording of the
 * fault it gives for the rest. Rows of inputs go through Verdict, which folds the fault's field
 * and problem into one string, so a single comparison covers both. Every row starts from a fresh
 * CodeStyle and sets just the fields under test, so an "accepted" row also relies on the defaults
 * of the other fields passing. The last test breaks two fields at once to pin which one is
 * reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "generation/StyleRules.h"
#include "model/CodeStyle.h"

namespace {

// The fault's field and text, or "accepted".
std::string Verdict(const CodeStyle& style) {
    const std::optional<StyleFault> fault = FindStyleFault(style);
    if (!fault) return "accepted";
    // Indexed by the numeric value of StyleFault::Field, so the order must match the enumerators;
    // a further enumerator needs its own entry, or the index runs past the array.
    const char* const kFields[] = {"namespace", "header", "source"};
    return std::string(kFields[static_cast<int>(fault->field)]) + ": " + fault->strProblem;
}

// Shared tail of the messages about a malformed name. The rows put the field and the quoted input
// in front of it, so they also check that the input is echoed unchanged.
const std::string kNoNamespace =
    " is no namespace name: it takes names of letters, digits and underscores separated by "
    "\"::\", such as \"geo::shapes\"";
const std::string kNoExtension =
    " is no file extension: it takes a dot and letters, digits or underscores, such as \".hpp\"";

TEST(StyleRulesTest, Namespaces) {
    // A well-formed name with a keyword in it gets a different message, which quotes the whole
    // name and then the offending part: "geo::class" names "class". The row with \xC3\xA9 holds a
    // two-byte UTF-8 letter, so letters outside ASCII are refused.
    const struct {
        const char* pszNamespace;
        std::string strVerdict;
    } cases[] = {
        {"", "accepted"},
        {"geo", "accepted"},
        {"geo::shapes", "accepted"},
        {"_detail::v2::Shapes_3", "accepted"},
        {"final", "accepted"},  // special only in some places
        {"geo::", "namespace: \"geo::\"" + kNoNamespace},
        {"::geo", "namespace: \"::geo\"" + kNoNamespace},
        {"geo::::shapes", "namespace: \"geo::::shapes\"" + kNoNamespace},
        {"geo:::shapes", "namespace: \"geo:::shapes\"" + kNoNamespace},
        {"geo:shapes", "namespace: \"geo:shapes\"" + kNoNamespace},
        {"geo :: shapes", "namespace: \"geo :: shapes\"" + kNoNamespace},
        {"geo::2d", "namespace: \"geo::2d\"" + kNoNamespace},
        {"g\xC3\xA9o", "namespace: \"g\xC3\xA9o\"" + kNoNamespace},
        {"geo.shapes", "namespace: \"geo.shapes\"" + kNoNamespace},
        {"geo::class",
         "namespace: \"geo::class\" is no namespace name: \"class\" is a keyword of C++"},
        {"inline::v1",
         "namespace: \"inline::v1\" is no namespace name: \"inline\" is a keyword of C++"},
        {"and", "namespace: \"and\" is no namespace name: \"and\" is a keyword of C++"},
    };
    for (const auto& c : cases) {
        CodeStyle style;
        style.m_strNamespace = c.pszNamespace;
        EXPECT_EQ(Verdict(style), c.strVerdict) << c.pszNamespace;
    }
}

TEST(StyleRulesTest, Extensions) {
    // When both extensions are the same, the fault lies with the source, not the header. Swapped
    // extensions such as ".cpp" and ".h" are accepted, since they still give two different files.
    const struct {
        const char* pszHeader;
        const char* pszSource;
        std::string strVerdict;
    } cases[] = {
        {".h", ".cpp", "accepted"},
        {".hpp", ".cxx", "accepted"},
        {".HH", ".C", "accepted"},
        {".cpp", ".h", "accepted"},
        {".h_2", ".c_2", "accepted"},
        {"hpp", ".cpp", "header: \"hpp\"" + kNoExtension},
        {"", ".cpp", "header: \"\"" + kNoExtension},
        {".", ".cpp", "header: \".\"" + kNoExtension},
        {".h", ".c++", "source: \".c++\"" + kNoExtension},
        {".h", ".tar.cpp", "source: \".tar.cpp\"" + kNoExtension},
        {".h", ".c/pp", "source: \".c/pp\"" + kNoExtension},
        {".h", ". cpp", "source: \". cpp\"" + kNoExtension},
        {".h", ".h",
         "source: \".h\" is the header's extension too, letter case aside: the two files would "
         "be one"},
        {".hpp", ".HPP",
         "source: \".HPP\" is the header's extension too, letter case aside: the two files "
         "would be one"},
    };
    for (const auto& c : cases) {
        CodeStyle style;
        style.m_strHeaderExtension = c.pszHeader;
        style.m_strSourceExtension = c.pszSource;
        EXPECT_EQ(Verdict(style), c.strVerdict) << c.pszHeader << " " << c.pszSource;
    }
}

TEST(StyleRulesTest, TheNamespaceIsNamedFirst) {
    CodeStyle style;
    // Each value is a fault by itself: "2d" starts with a digit and "h" lacks its dot. The
    // namespace must win.
    style.m_strNamespace = "2d";
    style.m_strHeaderExtension = "h";
    EXPECT_EQ(FindStyleFault(style)->field, StyleFault::Field::kNamespace);
}

}  // namespace

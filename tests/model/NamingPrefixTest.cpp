/*
 * Checks the name prefix proposed for each standard type and kind of member. NamingPrefixId gives
 * the number of a string resource, or nothing, and Prefix loads its text for comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/NamingPrefix.h"

namespace {

// The proposed prefix text for a type and kind, or "(none)".
std::string Prefix(const char* pszType, int nKind) {
    const auto id = NamingPrefixId(pszType, nKind);
    // The two failures stay apart: "(none)" means no prefix is proposed, "(no text)" that the
    // proposed number has no string.
    if (!id) return "(none)";
    CString text;
    if (!text.LoadString(*id)) return "(no text)";
    return text.str();
}

}  // namespace

TEST(NamingPrefixTest, StandardTypesByKind) {
    struct Row {
        const char* type;
        const char* prefixes[5];  // Data, Pointer, Const Pointer, Reference, Const Reference
    };
    const Row rows[] = {
        {"char", {"m_ch", "m_psz", "m_cpsz", "m_rsz", "m_crsz"}},
        {"BYTE", {"m_uch", "m_puch", "m_cpuch", "m_ruch", "m_cruch"}},
        {"int", {"m_n", "m_pi", "m_cpi", "m_ri", "m_cri"}},
        {"UINT", {"m_ui", "m_pui", "m_cpui", "m_rui", "m_crui"}},
        {"WORD", {"m_w", "m_pw", "m_cpw", "m_rw", "m_crw"}},
        {"long", {"m_l", "m_pl", "m_cpl", "m_rl", "m_crl"}},
        {"DWORD", {"m_dw", "m_pdw", "m_cpdw", "m_rdw", "m_crdw"}},
        {"float", {"m_fl", "m_pfl", "m_cpfl", "m_rfl", "m_crfl"}},
        {"double", {"m_db", "m_pdb", "m_cpdb", "m_rdb", "m_crdb"}},
    };
    for (const Row& row : rows) {
        // The kind is the column index, so the prefixes must stand in the order of the kind codes
        // 0 to 4.
        for (int kind = 0; kind < 5; ++kind) {
            EXPECT_EQ(Prefix(row.type, kind), row.prefixes[kind]) << row.type << " " << kind;
        }
    }
}

TEST(NamingPrefixTest, EmptyAndOtherTypes) {
    for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(Prefix("", kind), "m_") << kind;
    // Types must match exactly: another letter case or a trailing space already gives no prefix.
    // An empty type still proposes "m_".
    EXPECT_EQ(Prefix("Int", 0), "(none)");
    EXPECT_EQ(Prefix("CString", 1), "(none)");
    EXPECT_EQ(Prefix("int ", 0), "(none)");
    // Counted from 0, so the ninth type of the table above has index 8.
    EXPECT_EQ(StandardTypeIndex("double"), 8);
    EXPECT_EQ(StandardTypeIndex("Double"), -1);
}

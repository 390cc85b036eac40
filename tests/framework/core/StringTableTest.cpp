/*
 * Looks up a sample of numbers with StringTable::Find and compares each result with the expected
 * text, or with null where the number has none. The texts are expected exactly as the table holds
 * them, so their misspellings, blanks and line breaks must not be tidied here alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/CString.h"
#include "framework/core/StringTable.h"

namespace {

struct Entry {
    UINT nID;
    const char* pszText;  // nullptr: the number has no text
};

// A sample of the table across its ranges, with the texts' escapes and misspellings.
constexpr Entry kEntries[] = {
    {2, "C++ Quillmark"},
    {3, "\nQuillmark\nQuillmark Document\n\n\nQuillmark.Document\nQuillmark Document"},
    {57344, "C++ Quillmark"},
    {57345, "Ready"},
    {32771, "Receive a little Help"},
    {57603, "Save the active document"},
    {57619, "Open this document"},
    {61216, "\nThis file exist.\nReplace it?"},
    {61219, "\" isn't definitly valid class name.\nThink again!"},
    {61226, nullptr},
    {61229, "Cannot Load Resource!"},
    {61230, "m_"},
    {61240, nullptr},
    {61250, nullptr},
    {61310, nullptr},
    {61319, "m_crdb"},
    {61320, nullptr},
    {61442, "All Files (*.*)"},
    {61502, "private    \t "},
    {61511, "Change Data Member's Properties"},
    {61522,
     "It's usually the very good idea\nto initialaze a data members\nDo you want to think again?"},
    {61699, "Save changes to %1?"},
    {61728, "Unexpected file format."},
    {0, nullptr},
};

}  // namespace

TEST(StringTableTest, TextsUnderTheirNumbers) {
    for (const Entry& entry : kEntries) {
        const char* text = StringTable::Find(entry.nID);
        if (entry.pszText == nullptr) {
            EXPECT_EQ(text, nullptr) << entry.nID;
        } else {
            // An ASSERT, since building a std::string from a null pointer is undefined. It ends
            // the test at the first missing text, so later entries go unchecked in that run.
            ASSERT_NE(text, nullptr) << entry.nID;
            // The std::string makes this compare characters, not pointers.
            EXPECT_EQ(std::string(text), entry.pszText) << entry.nID;
        }
    }
}

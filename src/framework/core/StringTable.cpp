/*
 * Looks texts up by number in a table that stays with its owner: Install keeps a view of it, and
 * Find searches that view and counts the call, found or not.
 */
#include "framework/core/StringTable.h"

#include <algorithm>
#include <cassert>

namespace {
std::span<const StringResource> g_table;
long g_lookupCount = 0;
}  // namespace

void StringTable::Install(std::span<const StringResource> table) {
    // Equal numbers pass this check; Find then returns the first of them.
    assert(std::is_sorted(table.begin(), table.end(),
                          [](const auto& a, const auto& b) { return a.nID < b.nID; }));
    g_table = table;  // the lookup below is a binary search
}

const char* StringTable::Find(UINT nID) {
    ++g_lookupCount;
    const auto it = std::lower_bound(g_table.begin(), g_table.end(), nID,
                                     [](const StringResource& r, UINT id) { return r.nID < id; });
    return it != g_table.end() && it->nID == nID ? it->pszText : nullptr;
}

long StringTable::TEST_LookupCount() { return g_lookupCount; }

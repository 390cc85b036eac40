#include "framework/core/StringTable.h"

#include <algorithm>
#include <cassert>

#include "resources/StringResources.h"

namespace {
long g_lookupCount = 0;
}

const char* StringTable::Find(UINT nID) {
    ++g_lookupCount;
    const auto table = StringResources();
    [[maybe_unused]] static const bool s_bSorted = std::is_sorted(
        table.begin(), table.end(), [](const auto& a, const auto& b) { return a.nID < b.nID; });
    assert(s_bSorted);  // the lookup below is a binary search
    const auto it = std::lower_bound(table.begin(), table.end(), nID,
                                     [](const StringResource& r, UINT id) { return r.nID < id; });
    return it != table.end() && it->nID == nID ? it->pszText : nullptr;
}

long StringTable::TEST_LookupCount() { return g_lookupCount; }

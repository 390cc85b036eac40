/*
 * Maps a type text and a kind to a prefix's string number, by arithmetic that relies on the order
 * of kStandardTypes.
 */
#include "model/NamingPrefix.h"

#include "resources/ResourceIds.h"

namespace {

constexpr UINT kIdsPrefixKindStep = 20;  // each kind has a block of 20 numbers

}  // namespace

int StandardTypeIndex(const CString& strType) {
    for (size_t i = 0; i < kStandardTypes.size(); ++i) {
        if (strType == kStandardTypes[i]) return static_cast<int>(i);
    }
    return -1;
}

std::optional<UINT> NamingPrefixId(const CString& strType, int nKind) {
    if (strType.IsEmpty()) return IDS_EMPTY_TYPE_PREFIX;
    const int typeIndex = StandardTypeIndex(strType);
    if (typeIndex < 0) return std::nullopt;
    UINT id = IDS_TYPE_PREFIXES + static_cast<UINT>(typeIndex);
    // "int" (index 2) as a pointer (kind 1) gives 61231 + 2 + 20 = 61253.
    if (nKind > 0) id += kIdsPrefixKindStep * static_cast<UINT>(nKind);
    return id;
}

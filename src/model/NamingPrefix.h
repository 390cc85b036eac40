#pragma once

#include <array>
#include <optional>

#include "framework/core/CString.h"

// The nine standard type texts, in the order of the member editor's type list.
inline constexpr std::array<const char*, 9> kStandardTypes = {
    "char", "BYTE", "int", "UINT", "WORD", "long", "DWORD", "float", "double"};

// Index of strType among the standard types (exact, case-sensitive), or -1.
int StandardTypeIndex(const CString& strType);

// The string number of the member-name prefix proposed for a type text and kind: "m_" (61230)
// for an empty type whatever the kind; 61231 + type index + 20 × kind for a standard type;
// none for any other type text, which gets no prefix.
std::optional<UINT> NamingPrefixId(const CString& strType, int nKind);

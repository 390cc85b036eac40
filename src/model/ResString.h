#pragma once

#include "framework/core/CString.h"

// A family of string-table texts numbered from a base. Keeps the text last loaded and reads
// the string table again only when a different index is asked for.
class ResString {
public:
    explicit ResString(UINT nBase) : m_nBase(nBase) {}

    // The text of string base + nIndex; empty when that number has no text.
    const CString& Get(int nIndex);

private:
    CString m_strText;
    UINT m_nBase;
    int m_nIndex = -1;  // index of m_strText; -1 before the first load
};

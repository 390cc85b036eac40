/*
 * Wraps a std::string behind int positions and counts. These are brought into range before substr
 * or find sees them, so odd arguments give shorter or empty parts instead of exceptions, and
 * search results go back through ToPosition, which turns npos into -1. The concatenation operators
 * copy the left operand and append with +=, while loading and formatting take their text from
 * StringTable.
 */
#include "framework/core/CString.h"

#include <algorithm>
#include <cstring>

#include "framework/core/StringTable.h"

namespace {

// Clamps a position or count to [0, limit], as callers pass out-of-range values freely.
size_t Clamp(int value, size_t limit) {
    // Tested before the cast, which would turn a negative value into a huge size.
    if (value <= 0) return 0;
    return std::min(static_cast<size_t>(value), limit);
}

int ToPosition(size_t pos) { return pos == std::string::npos ? -1 : static_cast<int>(pos); }

}  // namespace

CString::CString(const char* psz) : m_text(psz ? psz : "") {}

// pch must end in a NUL even though a length is given, because strlen bounds the copy: ("abc", 10)
// gives "abc" and ("abc", -1) an empty text.
CString::CString(const char* pch, int nLength)
    : m_text(pch ? std::string(pch, Clamp(nLength, std::strlen(pch))) : std::string()) {}

CString CString::Left(int nCount) const {
    return CString(m_text.substr(0, Clamp(nCount, m_text.size())));
}

CString CString::Right(int nCount) const {
    const size_t count = Clamp(nCount, m_text.size());
    return CString(m_text.substr(m_text.size() - count));
}

CString CString::Mid(int nFirst) const {
    return CString(m_text.substr(Clamp(nFirst, m_text.size())));
}

CString CString::Mid(int nFirst, int nCount) const {
    const size_t first = Clamp(nFirst, m_text.size());
    // The count is limited to what follows the clamped start, so the subtraction cannot wrap:
    // Mid(4, 9) of "abcdef" gives "ef".
    return CString(m_text.substr(first, Clamp(nCount, m_text.size() - first)));
}

int CString::Find(char ch, int nStart) const {
    return ToPosition(m_text.find(ch, Clamp(nStart, m_text.size())));
}

int CString::Find(const char* pszSub, int nStart) const {
    // Without this, clamping would let an empty pszSub match at the end for a start beyond it.
    if (nStart > GetLength()) return -1;
    return ToPosition(m_text.find(pszSub ? pszSub : "", Clamp(nStart, m_text.size())));
}

int CString::ReverseFind(char ch) const { return ToPosition(m_text.rfind(ch)); }

char* CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength > GetLength()) m_text.resize(static_cast<size_t>(nMinBufLength));
    return m_text.data();
}

// Only shortens, since the length is clamped to the present size; a negative one empties the text.
void CString::ReleaseBuffer(int nNewLength) { m_text.resize(Clamp(nNewLength, m_text.size())); }

BOOL CString::LoadString(UINT nID) {
    const char* text = StringTable::Find(nID);
    if (!text) return FALSE;
    m_text = text;
    return TRUE;
}

void AfxFormatString1(CString& rString, UINT nIDS, const CString& str1) {
    std::string text = StringTable::Find(nIDS) ? StringTable::Find(nIDS) : "";
    if (const size_t nAt = text.find("%1"); nAt != std::string::npos) {
        // A "%1" inside str1 is not expanded, as there is no second search.
        text.replace(nAt, 2, str1.str());
    }
    // Assigned last from a local copy, so str1 may be rString itself.
    rString = CString(std::move(text));
}

CString operator+(const CString& a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b) {
    CString result(a);
    result += b;
    return result;
}

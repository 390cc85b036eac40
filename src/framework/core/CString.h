#pragma once

#include <string>
#include <string_view>

#include "framework/core/Types.h"

// Text of 8-bit characters in the locale's narrow encoding. Value semantics; lengths and
// positions are byte counts, comparison is byte by byte. Positions and counts passed to the
// part functions are clamped to the text, as the program's code relies on.
class CString {
public:
    CString() = default;
    CString(const char* psz);  // NOLINT(google-explicit-constructor): texts pass as literals
    CString(const char* pch, int nLength);
    explicit CString(std::string text) : m_text(std::move(text)) {}
    explicit CString(std::string_view text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // The text followed by a NUL; valid until the string next changes.
    const char* GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    std::string_view view() const { return m_text; }

    char GetAt(int nIndex) const { return m_text.at(static_cast<size_t>(nIndex)); }
    char operator[](int nIndex) const { return GetAt(nIndex); }

    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;

    // Position of the first match at or after nStart, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;
    // Position of the last occurrence of ch, or -1.
    int ReverseFind(char ch) const;

    // Byte comparison: negative, 0 or positive.
    int Compare(const CString& other) const { return m_text.compare(other.m_text); }

    // Inline, so that a long text composed of many short pieces pays no call for each and a
    // literal's length is known where it is compiled.
    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* psz) {
        if (psz) m_text += psz;
        return *this;
    }
    CString& operator+=(char ch) {
        m_text += ch;
        return *this;
    }

    // In-place editing, as with the platform's buffer functions. GetBuffer makes the text at
    // least nMinBufLength bytes long (added bytes are NUL) and returns its first byte, valid
    // until the string next changes; ReleaseBuffer then sets the length to nNewLength bytes.
    char* GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength);

    // Makes room for nLength bytes in all, so that appending up to them copies nothing; the
    // text stays as it is.
    void Preallocate(size_t nLength) { m_text.reserve(nLength); }

    // Replaces the text with string nID of the string table. Returns FALSE, leaving the
    // text unchanged, when no text has that number.
    BOOL LoadString(UINT nID);

    friend bool operator==(const CString&, const CString&) = default;

private:
    std::string m_text;
};

// rString becomes string nIDS of the string table with its first "%1" replaced by str1; empty
// when no text has that number.
void AfxFormatString1(CString& rString, UINT nIDS, const CString& str1);

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);

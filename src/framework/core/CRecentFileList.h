#pragma once

#include <vector>

#include "framework/core/CString.h"

class Profile;

// The list of recently used documents, most recent first, kept in one section of the profile
// as entries made from a numbered format ("File1" is the most recent).
class CRecentFileList {
public:
    // pszSection and pszEntryFormat (a printf format with one %d) must outlive the list.
    CRecentFileList(const char* pszSection, const char* pszEntryFormat, int nSize);

    int GetSize() const { return static_cast<int>(m_paths.size()); }

    // Path nIndex (0 is the most recent); empty where the list has no entry.
    const CString& operator[](int nIndex) const;

    // Puts strPath first, removing an equal entry further down and dropping the oldest one
    // when the list is full. An empty path is ignored.
    void Add(const CString& strPath);

    // Removes entry nIndex; the later ones move up.
    void Remove(int nIndex);

    // The menu text of entry nIndex: "&<n> " and the path shortened to about
    // kMaxDisplayLength characters, with "&" doubled so that it shows. Empty for no entry.
    CString GetMenuText(int nIndex) const;

    // Reads the entries from the profile (missing ones are empty).
    void ReadList(const Profile& profile);

    // Replaces the profile's section with the non-empty entries, each under its number.
    void WriteList(Profile& profile) const;

    static constexpr int kMaxDisplayLength = 40;

private:
    CString EntryName(int nIndex) const;

    const char* m_pszSection;
    const char* m_pszEntryFormat;
    std::vector<CString> m_paths;
};

/*
 * Keeps a fixed number of paths in a vector whose front is the most recent and whose unused slots
 * are empty strings. Adding and removing rotate the slots in place, so neither changes the length
 * set at construction. Menu texts are composed from a slot on demand, and the profile gets the
 * slots in the same order under numbers that start at 1.
 */
#include "framework/core/CRecentFileList.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>

#include "framework/core/Profile.h"

namespace {

// Drops whole folders from the middle of a long path, keeping its first folder and as many
// of its last parts as fit: "/home/ann/projects/shapes/templates/house" becomes
// "/home/.../shapes/templates/house". When not even the file name fits that way, the name alone.
std::string Abbreviated(const std::string& strPath, size_t nMaxLength) {
    if (strPath.size() <= nMaxLength) return strPath;
    // For "/home/ann/x" this is 6, just past the second slash. find() returns npos when there is
    // none, and adding 1 wraps that to 0, so the head is then "..." alone.
    const size_t nHeadEnd = strPath.find('/', 1) + 1;  // 0 when there is no folder
    const std::string strHead = strPath.substr(0, nHeadEnd) + "...";
    // Cuts are tried from the left, so the first that fits keeps the most trailing folders.
    for (size_t nCut = strPath.find('/', nHeadEnd); nCut != std::string::npos;
         nCut = strPath.find('/', nCut + 1)) {
        if (strHead.size() + strPath.size() - nCut <= nMaxLength) {
            return strHead + strPath.substr(nCut);
        }
    }
    // The name is returned whole even if it is longer than nMaxLength.
    return strPath.substr(strPath.rfind('/') + 1);
}

std::string WithAmpersandsDoubled(const std::string& strText) {
    std::string strResult;
    for (const char ch : strText) {
        if (ch == '&') strResult += '&';
        strResult += ch;
    }
    return strResult;
}

}  // namespace

CRecentFileList::CRecentFileList(const char* pszSection, const char* pszEntryFormat, int nSize)
    : m_pszSection(pszSection),
      m_pszEntryFormat(pszEntryFormat),
      m_paths(static_cast<size_t>(nSize)) {
    // Add() steps back from end() and writes front(), which needs at least one slot.
    assert(nSize > 0);
}

const CString& CRecentFileList::operator[](int nIndex) const {
    // at() throws std::out_of_range for a bad index, a negative one included, since the cast makes
    // it huge.
    return m_paths.at(static_cast<size_t>(nIndex));
}

void CRecentFileList::Add(const CString& strPath) {
    if (strPath.IsEmpty()) return;
    auto itLast = std::find(m_paths.begin(), m_paths.end(), strPath);
    if (itLast == m_paths.end()) --itLast;  // the oldest falls off
    // From [a, b, c], adding b gives [b, a, c]. Adding d rotates c to the front, and the next line
    // overwrites it: [d, a, b].
    std::rotate(m_paths.begin(), itLast, itLast + 1);
    m_paths.front() = strPath;
}

void CRecentFileList::Remove(int nIndex) {
    // REQUIRES: nIndex from 0 to GetSize() - 1; unlike operator[], this does not check it.
    auto itRemoved = m_paths.begin() + nIndex;
    std::rotate(itRemoved, itRemoved + 1, m_paths.end());
    m_paths.back().Empty();
}

CString CRecentFileList::GetMenuText(int nIndex) const {
    const CString& strPath = (*this)[nIndex];
    if (strPath.IsEmpty()) return CString();
    // Shortening comes first, so the limit counts an "&" in the path once.
    return CString("&" + std::to_string(nIndex + 1) + " " +
                   WithAmpersandsDoubled(Abbreviated(strPath.str(), kMaxDisplayLength)));
}

CString CRecentFileList::EntryName(int nIndex) const {
    char szEntry[64];
    std::snprintf(szEntry, sizeof szEntry, m_pszEntryFormat, nIndex + 1);
    return CString(szEntry);
}

void CRecentFileList::ReadList(const Profile& profile) {
    for (int i = 0; i < GetSize(); ++i) {
        m_paths[static_cast<size_t>(i)] =
            profile.GetProfileString(m_pszSection, EntryName(i).GetString());
    }
}

void CRecentFileList::WriteList(Profile& profile) const {
    // Deleting first keeps entries of removed paths from being read back.
    profile.DeleteProfileSection(m_pszSection);
    for (int i = 0; i < GetSize(); ++i) {
        const CString& strPath = m_paths[static_cast<size_t>(i)];
        if (!strPath.IsEmpty()) {
            profile.WriteProfileString(m_pszSection, EntryName(i).GetString(), strPath.GetString());
        }
    }
}

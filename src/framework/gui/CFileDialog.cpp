/*
 * Splits a filter string into description and pattern pairs, and a pattern field into trimmed
 * single patterns. The constructor parses the filter once into m_filter; Patterns() splits an
 * entry on each call and leaves strPattern as given.
 */
#include "framework/gui/CFileDialog.h"

#include <algorithm>
#include <string_view>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const CString& strDefExt, const CString& strFileName,
                         DWORD dwFlags, const CString& strFilter, CWnd* pParentWnd)
    : CDialog(),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(strDefExt),
      m_strFileName(strFileName),
      m_dwFlags(dwFlags),
      m_filter(ParseFilter(strFilter)) {
    SetParentWnd(pParentWnd);
}

std::vector<CFileDialog::FilterEntry> CFileDialog::ParseFilter(const CString& strFilter) {
    std::vector<FilterEntry> entries;
    std::vector<CString> parts;
    int nStart = 0;
    // Text after the last bar is dropped. "A|*.a||" gives the parts "A", "*.a" and "", hence one
    // pair.
    for (int nBar = strFilter.Find('|'); nBar >= 0; nBar = strFilter.Find('|', nStart)) {
        parts.push_back(strFilter.Mid(nStart, nBar - nStart));
        nStart = nBar + 1;
    }
    // An empty description ends the list (the final "||").
    for (size_t i = 0; i + 1 < parts.size() && !parts[i].IsEmpty(); i += 2) {
        entries.push_back({parts[i], parts[i + 1]});
    }
    return entries;
}

std::vector<CString> CFileDialog::FilterEntry::Patterns() const {
    constexpr std::string_view kBlanks = " \t";
    std::vector<CString> patterns;
    std::string_view rest = strPattern.view();
    while (!rest.empty()) {
        const size_t nEnd = std::min(rest.find(';'), rest.size());
        std::string_view pattern = rest.substr(0, nEnd);
        // The last pattern has no ";" to skip, so the count is capped at what is left.
        rest.remove_prefix(std::min(nEnd + 1, rest.size()));
        pattern.remove_prefix(std::min(pattern.find_first_not_of(kBlanks), pattern.size()));
        // For an all-blank pattern npos + 1 wraps to 0, which removes nothing from the already
        // empty view.
        pattern.remove_suffix(pattern.size() - (pattern.find_last_not_of(kBlanks) + 1));
        if (!pattern.empty()) patterns.emplace_back(pattern);
    }
    return patterns;
}

void CFileDialog::OnHelp() { SendCommand(ID_HELP); }

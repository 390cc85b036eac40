#include "framework/gui/CFileDialog.h"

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

void CFileDialog::OnHelp() { SendCommand(ID_HELP); }

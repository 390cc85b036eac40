/*
 * Builds the exception for a failed file operation from a path and either a system error number or
 * a text, and gives the reason back in words.
 */
#include "framework/core/CFileException.h"

#include <string>

#include "framework/core/Platform.h"

namespace {

// With a reason the result reads like "a.txt: over the limit of 1 GB"; without one it is the path
// alone.
std::string Describe(const CString& strPath, const CString& strReason) {
    std::string text = strPath.str();
    if (!strReason.IsEmpty()) text += ": " + strReason.str();
    return text;
}

CString SystemReason(int nOsError) {
    return nOsError != 0 ? CString(Platform::ErrorText(nOsError)) : "";
}

}  // namespace

CFileException::CFileException(const CString& strPath, int nOsError)
    : std::runtime_error(Describe(strPath, SystemReason(nOsError))),
      m_strPath(strPath),
      m_nOsError(nOsError) {}

CFileException::CFileException(const CString& strPath, const char* pszReason)
    : std::runtime_error(Describe(strPath, pszReason)),
      m_strPath(strPath),
      m_nOsError(0),
      m_strReason(pszReason) {}

CString CFileException::GetReason() const {
    // The program's own text wins; otherwise the number is looked up again at each call.
    return m_strReason.IsEmpty() ? SystemReason(m_nOsError) : m_strReason;
}

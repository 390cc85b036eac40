#include "framework/core/CFileException.h"

#include <string>

#include "framework/core/Platform.h"

namespace {

std::string Describe(const CString& strPath, int nOsError) {
    std::string text = strPath.str();
    if (nOsError != 0) text += ": " + Platform::ErrorText(nOsError);
    return text;
}

}  // namespace

CFileException::CFileException(const CString& strPath, int nOsError)
    : std::runtime_error(Describe(strPath, nOsError)), m_strPath(strPath), m_nOsError(nOsError) {}

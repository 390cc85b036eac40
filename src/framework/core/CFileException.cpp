#include "framework/core/CFileException.h"

#include <cstring>
#include <string>

namespace {

std::string Describe(const CString& strPath, int nOsError) {
    std::string text = strPath.str();
    if (nOsError != 0) text += std::string(": ") + std::strerror(nOsError);
    return text;
}

}  // namespace

CFileException::CFileException(const CString& strPath, int nOsError)
    : std::runtime_error(Describe(strPath, nOsError)), m_strPath(strPath), m_nOsError(nOsError) {}

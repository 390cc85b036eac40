#pragma once

#include <stdexcept>

#include "framework/core/CString.h"

// A file could not be opened, read or written. Carries the path and the system's error
// number (errno on Linux, GetLastError() on Windows; 0 when the failure was not the system's,
// such as a file that ends early).
class CFileException : public std::runtime_error {
public:
    CFileException(const CString& strPath, int nOsError);

    const CString& GetPath() const { return m_strPath; }
    int GetOsError() const { return m_nOsError; }

private:
    CString m_strPath;
    int m_nOsError;
};

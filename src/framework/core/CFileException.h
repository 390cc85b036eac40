#pragma once

#include <stdexcept>

#include "framework/core/CString.h"

// A file could not be opened, read or written. Carries the path and the reason: the system's
// error number (errno on Linux, GetLastError() on Windows), or a text of the program's own for
// what the system has no number for (a FIFO as a document, a file over a size limit). Both are
// empty (0) when the failure was neither, such as a file that ends early.
class CFileException : public std::runtime_error {
public:
    CFileException(const CString& strPath, int nOsError);
    CFileException(const CString& strPath, const char* pszReason);

    const CString& GetPath() const { return m_strPath; }
    int GetOsError() const { return m_nOsError; }
    // The reason in words: the program's own text, or the system's for its error number;
    // empty when there is neither.
    CString GetReason() const;

private:
    CString m_strPath;
    int m_nOsError;
    CString m_strReason;
};

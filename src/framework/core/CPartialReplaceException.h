#pragma once

#include "framework/core/CFileException.h"

// Two files were to be replaced together, one could not be, and what had changed could not be
// undone. GetPath() names the file that failed, GetChangedPaths() the files that no longer
// hold their old content ("a.h", or "a.h and a.cpp").
class CPartialReplaceException : public CFileException {
public:
    CPartialReplaceException(const CFileException& failure, const CString& strChangedPaths)
        : CFileException(failure), m_strChangedPaths(strChangedPaths) {}

    const CString& GetChangedPaths() const { return m_strChangedPaths; }

private:
    CString m_strChangedPaths;
};

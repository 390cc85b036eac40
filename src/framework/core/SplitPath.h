#pragma once

#include "framework/core/CString.h"

// The four parts of a path, which concatenated give the path back.
struct PathParts {
    CString strDrive;  // "C:" or empty
    CString strDir;    // up to and including the last separator, or empty
    CString strFName;  // the last part without its extension
    CString strExt;    // from the last dot of the last part, or empty
};

// Splits a path as the C run time's path splitter does: "\" and "/" both separate folders,
// and a leading ASCII letter followed by ":" is the drive.
PathParts SplitPath(const CString& strPath);

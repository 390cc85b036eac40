#pragma once

#include "framework/core/CString.h"

// The names and property check boxes of the Create Class dialog. A plain record: copying
// copies every field, and nothing is validated here (the generation run checks the names).
struct ClassSpec {
    CString m_strClassName;
    CString m_strFileName;  // output path without extension; ".h" and ".cpp" are appended
    BOOL m_bImplFunctions = TRUE;
    CString m_strBaseClassName;  // empty for a class without base
    BOOL m_bPrivateData = FALSE;
    BOOL m_bProtectedData = TRUE;
    BOOL m_bPublicData = FALSE;
    BOOL m_bPublicFunctions = TRUE;
    BOOL m_bVirtualDestructor = TRUE;
    BOOL m_bVirtualImplFunctions = TRUE;
    BOOL m_bVirtualPublicFunctions = TRUE;
    BOOL m_bCopyConstructor = TRUE;
    BOOL m_bDefaultConstructor = TRUE;
    BOOL m_bAssignOperator = TRUE;
};

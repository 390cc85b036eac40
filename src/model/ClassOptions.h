#pragma once

#include "framework/core/CString.h"

// MFC run-time class macro kinds, the radio values of the options dialog.
enum MfcKind : int {
    kMfcNone = 0,
    kMfcDynamic = 1,
    kMfcDynCreate = 2,
    kMfcSerial = 3,
};

// The settings of the "Create Class: More " dialog. A plain record: copying copies every
// field, m_bHasBaseClass included.
struct ClassOptions {
    // The class-local typedef of the base class, "typedef <base> PARENT;" ("&Father" in the
    // dialog's local typedefs); written only while there is a base class (m_bHasBaseClass).
    BOOL m_bLocalFather = FALSE;
    BOOL m_bGlobalConstPtr = FALSE;
    BOOL m_bGlobalConstRef = FALSE;
    BOOL m_bGlobalPtr = FALSE;
    BOOL m_bGlobalRef = FALSE;
    BOOL m_bLocalConstPtr = FALSE;
    BOOL m_bLocalConstRef = FALSE;
    BOOL m_bLocalPtr = FALSE;
    BOOL m_bLocalRef = FALSE;
    int m_nMfcKind = kMfcNone;
    CString m_strSchema;  // for SERIAL, inserted as typed
    BOOL m_bMessageMap = TRUE;
    BOOL m_bDebugNew = TRUE;
    // Whether the class had a base class name when the options dialog was last opened.
    BOOL m_bHasBaseClass = FALSE;
};

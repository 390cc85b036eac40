#pragma once

#include "model/ClassDescription.h"
#include "model/CodeStyle.h"
#include "model/DataMember.h"

// What the dialogs show in the pictures of both backends, so that the Linux and Windows
// pictures can be compared side by side.

// A data member of the given name, type, kind, protection and initialiser, neither const nor
// static.
DataMember SampleMember(const char* pszName, const char* pszType, int nKind, int nProtection,
                        const char* pszInit);

// CShape from CObject in Shape, with a protected int m_nCount = 0 and a public char* m_pszName =
// NULL.
ClassDescription SampleDescription();

// One member of each protection and of each combination of the Const and Static flags, so
// that the Data Members list shows whether its columns line up.
CMembersList SampleMembersOfEveryColumn();

// The choices a project of today makes: every one but the defaulted special members.
CodeStyle SampleStyle();

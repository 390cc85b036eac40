#pragma once

#include "model/DataMember.h"

// A data member with every field given, in the order a member reads in generated code.
DataMember MakeMember(const char* pszName, const char* pszType, int nKind, int nProtection,
                      BOOL bConst, BOOL bStatic, const char* pszInit);

#pragma once

#include "framework/core/CString.h"

class ClassDescription;
class DataMember;

// The texts of the data members in the generated files.

// One member's declaration and static definition, without the statement end.
CString MemberDeclaration(const DataMember& member);
CString StaticDefinition(const DataMember& member, const char* pszClassName);

// The description's member texts; each empty when no member takes part.
CString MemberDeclarations(const ClassDescription& desc, int nProtection);
CString StaticDefinitions(const ClassDescription& desc);
CString DefaultCtorInits(const ClassDescription& desc);
CString CopyCtorInits(const ClassDescription& desc);
CString Assignments(const ClassDescription& desc);

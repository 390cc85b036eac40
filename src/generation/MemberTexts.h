#pragma once

#include "framework/core/CString.h"

class ClassDescription;

// The texts of the data members in the generated files; each empty when no member takes part.
CString MemberDeclarations(const ClassDescription& desc, int nProtection);
CString StaticDefinitions(const ClassDescription& desc);
CString DefaultCtorInits(const ClassDescription& desc);
CString CopyCtorInits(const ClassDescription& desc);
CString Assignments(const ClassDescription& desc);

#pragma once

#include "framework/core/CString.h"

class ClassDescription;

// The texts of the data members in the generated files. The lists are appended to the text
// being composed, so that a class of many members has each list written once; each appends
// nothing when no member takes part.
void AppendMemberDeclarations(CString& text, const ClassDescription& desc, int nProtection);
void AppendDefaultCtorInits(CString& text, const ClassDescription& desc);
void AppendCopyCtorInits(CString& text, const ClassDescription& desc);
void AppendAssignments(CString& text, const ClassDescription& desc);

// The definitions of the static members between two rules; empty without one.
CString StaticDefinitions(const ClassDescription& desc);

// Room for what the texts above add to the header and to the implementation (the static
// definitions without their rules), so that a text given it first takes a class of many members
// without being copied as it grows: at least their bytes, unless a name holds "<MemberInit>".
struct MemberTextsRoom {
    size_t nHeader = 0;
    size_t nImplementation = 0;
};
MemberTextsRoom RoomForMemberTexts(const ClassDescription& desc);

#pragma once

#include <string>

#include "document/CQuillmarkFileInfo.h"
#include "model/ClassDescription.h"
#include "support/MakeMember.h"

// The class of the documented examples: CShape derived from CObject, every flag and option at
// its default, no members.
ClassDescription WorkedExample();

// The worked example with the four members of the member-text example: m_nCount, m_pszName,
// m_lTotal and m_dbScale.
ClassDescription MembersExample();

// The two default templates of a new document.
CQuillmarkFileInfo DefaultFileInfo();

// What ComposeHeader or ComposeImplementation append for desc, after the data flags have been
// recomputed from its members as the generation run does.
std::string ComposedHeader(ClassDescription desc);
std::string ComposedImplementation(ClassDescription desc);

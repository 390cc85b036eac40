#pragma once

#include <string>

// A file to add to a Visual Studio project: the item's element name ("ClInclude" for a header,
// "ClCompile" for an implementation) and its path relative to the project's folder, with
// backslashes, as a path (MSBuild's escapes are applied when it is written).
struct ProjectItem {
    const char* pszKind;
    std::string strInclude;
};

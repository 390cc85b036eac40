/*
 * Cuts a path into drive, folder, name and extension, which joined in that order give the path
 * back.
 */
#include "framework/core/SplitPath.h"

#include <string_view>

#include "framework/core/Ascii.h"

PathParts SplitPath(const CString& strPath) {
    std::string_view rest = strPath.view();
    PathParts parts;
    if (rest.size() >= 2 && IsAsciiLetter(rest[0]) && rest[1] == ':') {
        parts.strDrive = CString(rest.substr(0, 2));
        rest.remove_prefix(2);
    }
    const size_t lastSeparator = rest.find_last_of("\\/");
    if (lastSeparator != std::string_view::npos) {
        parts.strDir = CString(rest.substr(0, lastSeparator + 1));
        rest.remove_prefix(lastSeparator + 1);
    }
    // Searched only after the folder is gone: "C:\a.b\c" has no extension, while ".profile" is all
    // extension.
    const size_t lastDot = rest.rfind('.');
    parts.strFName = CString(rest.substr(0, lastDot));
    if (lastDot != std::string_view::npos) parts.strExt = CString(rest.substr(lastDot));
    return parts;
}

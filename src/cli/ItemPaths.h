#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// How the items of an MSBuild project name files, for telling whether a project names a file
// already. A key is the form in which two paths of one file compare equal.

// The key of an item's path: letter case, "/" against "\", a leading ".\" and a leading
// $(ProjectDir), $(MSBuildThisFileDirectory) or "$(MSBuildProjectDirectory)\" do not count.
std::string FileKey(std::string_view path);

// The key of a path as an item's value writes it: FileKey of the value with MSBuild's %XX
// escapes undone, made in buffer, whose storage a loop over many items reuses. Valid until
// buffer changes.
std::string_view ValueKey(std::string_view value, std::string& buffer);

// The keys of the files an Include or Exclude lists, separated by ";", escapes undone.
std::vector<std::string> ListedKeys(std::string_view list);

// Calls visit with each of the values an Include or Exclude lists, separated by ";", in turn.
template <typename Visit>
void ForEachListed(std::string_view list, const Visit& visit) {
    size_t nStart = 0;
    while (nStart <= list.size()) {
        const size_t nEnd = std::min(list.find(';', nStart), list.size());
        visit(list.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
}

// Whether a value's key is its own text with letter case and "/" against "\" aside: it holds no
// "%" (an escape) and starts with neither "$" (a property) nor "." (".\"). Such a value, or a
// part of it, is compared with a key by PlainEquals, without its key being made.
bool IsPlainValue(std::string_view value);

// Whether the text of a plain value, or a part of it, is the key: equal with letter case and
// "/" against "\" aside.
bool PlainEquals(std::string_view text, std::string_view key);

// The offset of the last "\" or "/" in a key or a plain value; npos when it has none.
size_t LastSeparator(std::string_view path);

// The file's own name in a key or a plain value: what follows its last "\" or "/".
std::string_view NameOf(std::string_view path);

// The folder a key or a plain value names its file in: what precedes its last "\" or "/";
// empty for the project's own.
std::string_view FolderOf(std::string_view path);

// Whether a key is a wildcard: it holds "*" or "?".
bool IsWildcard(std::string_view key);

// Whether a file's key is one that MSBuild's wildcard, in key form, takes: "?" is any
// character and "*" any run of them within a name; a "**" part stands for any number of
// folders.
bool WildcardMatches(std::string_view pattern, std::string_view key);

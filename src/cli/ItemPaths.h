#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the items of an MSBuild project name files, for telling whether a project names a file
// already. A key is the form in which two paths of one file compare equal.

// MSBuild's %XX escapes undone.
std::string Unescape(std::string_view value);

// The key of an item's path: letter case, "/" against "\", a leading ".\" and a leading
// $(ProjectDir), $(MSBuildThisFileDirectory) or "$(MSBuildProjectDirectory)\" do not count.
std::string FileKey(std::string_view path);

// The key of the folder a file's key is in; empty for the project's own.
std::string FolderKey(const std::string& fileKey);

// The keys of the files an Include or Exclude lists, separated by ";", escapes undone.
std::vector<std::string> ListedKeys(std::string_view list);

// Whether a key is a wildcard: it holds "*" or "?".
bool IsWildcard(std::string_view key);

// Whether a file's key is one that MSBuild's wildcard, in key form, takes: "?" is any
// character and "*" any run of them within a name; a "**" part stands for any number of
// folders.
bool WildcardMatches(std::string_view pattern, std::string_view key);

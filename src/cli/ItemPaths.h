#pragma once

#include <functional>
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

// The key of the folder a file's key is in; empty for the project's own.
std::string FolderKey(const std::string& fileKey);

// The keys of the files an Include or Exclude lists, separated by ";", escapes undone.
std::vector<std::string> ListedKeys(std::string_view list);

// Calls visit with each of the list's keys in turn, as ListedKeys gives them, made in buffer as
// ValueKey makes them.
void ForEachListedKey(std::string_view list, std::string& buffer,
                      const std::function<void(std::string_view)>& visit);

// Whether a key is a wildcard: it holds "*" or "?".
bool IsWildcard(std::string_view key);

// Whether a file's key is one that MSBuild's wildcard, in key form, takes: "?" is any
// character and "*" any run of them within a name; a "**" part stands for any number of
// folders.
bool WildcardMatches(std::string_view pattern, std::string_view key);

#pragma once

#include <span>
#include <string>

#include "cli/ProjectItem.h"

// Adds items to the text of a Visual Studio C++ project (.vcxproj) or of its filters file
// (.vcxproj.filters): UTF-8, or UTF-16 after a byte order mark, which it stays. The document
// is read with an XML parser only to find the places; the new lines are spliced into the
// original bytes, so that everything else (byte order mark, line ends, comments, quoting,
// order) stays as it was. Indentation is copied from the neighbours.
//
// An item goes after the last item of its kind in the last item group without a Condition that
// holds that kind, below the whole line that item ends on (a comment after it stays on its
// line); without one, into a new item group after the last item group. An item whose file the
// document names already is left out: named by an item of any kind (letter case, "/" against
// "\", a leading ".\" and a leading $(ProjectDir), $(MSBuildThisFileDirectory) or
// "$(MSBuildProjectDirectory)\" aside), or taken by a wildcard ("*.cpp", "src\**\*.h") of an
// item of its kind that its Exclude does not take back. Throws ProjectFileError when the text is
// not XML or not an MSBuild project: a Project root in MSBuild's namespace, or in none as MSBuild
// 15 and later take it.
//
// The text is taken by value so that a caller done with it can move it in: it is then parsed
// where it lies (with a byte of spare capacity it is not moved for the parser's terminator), and
// the result is made in one copy. Items are only ever added, so the result is as long as the
// text exactly when nothing was added.

// The project's text with the items added.
std::string AddProjectItems(std::string text, std::span<const ProjectItem> items);

// The filters file's text with the items added, each with the filter that most items of its
// kind in its folder use, else that most items of its kind use, else the filter whose
// Extensions list its extension, else none.
std::string AddFilterItems(std::string text, std::span<const ProjectItem> items);

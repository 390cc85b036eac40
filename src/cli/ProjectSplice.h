#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/ProjectItem.h"

// Adds items to the UTF-8 text of a Visual Studio C++ project (.vcxproj) or of its filters file
// (.vcxproj.filters). The document is read with an XML parser only to find the places; the new
// lines are spliced into the original bytes, so that everything else (byte order mark, line
// ends, comments, quoting, order) stays as it was. Indentation is copied from the neighbours.
//
// An item goes after the last item of its kind in the last item group without a Condition that
// holds that kind; without one, into a new item group after the last item group. An item whose
// file is already named by an item of the document (letter case, "/" against "\" and a leading
// ".\" aside) is left out. Throws ProjectFileError when the text is not XML or not an MSBuild
// project.

// The project's text with the items added.
std::string AddProjectItems(std::string_view text, std::span<const ProjectItem> items);

// The filters file's text with the items added, each with the filter that most items of its
// kind in its folder use, else that most items of its kind use, else none.
std::string AddFilterItems(std::string_view text, std::span<const ProjectItem> items);

#pragma once

#include <optional>
#include <string>

#include "model/ClassDescription.h"

// The description as JSON in the format DescriptionReader reads, with every key written but
// the data sections, which follow the members, and codes by their names, followed by a line
// feed: reading it back gives the same files.
// The project to add the files to follows the members when there is one. Throws
// DescriptionError when a text is not valid UTF-8, which JSON cannot hold.
std::string DescriptionToJson(const ClassDescription& desc,
                              const std::optional<std::string>& project = std::nullopt);

#pragma once

#include <stdexcept>

// A project file that cannot take the new items. The text is the reason, such as "not XML:
// ..."; the caller names the file.
class ProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

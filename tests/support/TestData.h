#pragma once

#include <string>

// The files of tests/data: golden generated files, class descriptions, headers for the
// compile check.
std::string TestDataPath(const std::string& relativePath);  // "" for the folder itself
std::string TestData(const std::string& relativePath);      // the file's bytes, whole

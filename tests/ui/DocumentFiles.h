#pragma once

#include <string>

// Document files for tests, in the document's format: two length-prefixed texts.
std::string DocumentBytes(const std::string& strH, const std::string& strCpp);
void WriteDocument(const std::string& path, const std::string& strH, const std::string& strCpp);

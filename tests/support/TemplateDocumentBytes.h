#pragma once

#include <string>

// The bytes of a template document as the desktop program saves it: the .h template, then the
// .cpp template, each after its length in the shortest of the archive's forms (one byte below
// 255, else 0xFF and 16 bits, else 0xFF, 0xFFFF and 32 bits).
std::string TemplateDocumentBytes(const std::string& strH, const std::string& strCpp);

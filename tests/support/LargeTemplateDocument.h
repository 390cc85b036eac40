#pragma once

#include <cstdint>
#include <string>

// A template document with a very large .cpp template, written in an instant and taking almost
// no disk space: the template is kFirstLine, then NUL bytes that the file holds as a hole, then
// kLastLine. Its .h template is kHTemplate.
struct LargeTemplateDocument {
    static constexpr const char* kHTemplate = "// <ClassName>\r\n";
    static constexpr const char* kFirstLine = "// <ClassName> starts here\r\n";
    static constexpr const char* kLastLine = "// and ends here\r\n";

    // Writes the document to strPath with a .cpp template of nBytes bytes in all.
    // REQUIRES: nBytes >= the length of kFirstLine and kLastLine together, and below 4 GB.
    static void Write(const std::string& strPath, std::uint64_t nBytes);
};

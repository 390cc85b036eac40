#pragma once

#include <string>
#include <string_view>

// The unified diff of a file's text against its new text, as "diff -u" writes it with three
// lines of context: "--- PATH", "+++ PATH (new)", then the hunks. Lines are compared with
// their line ends, so a CR LF file and its LF version differ on every line. Empty when the
// texts are equal.
std::string UnifiedDiff(std::string_view oldText, std::string_view newText,
                        const std::string& strPath);

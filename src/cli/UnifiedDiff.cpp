#include "cli/UnifiedDiff.h"

#include <dtl/dtl.hpp>
#include <vector>

namespace {

// Lines with their "\n"; a last line without one stays without it.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// "@@ -a,b": a count of 1 is left out, and an empty range starts at the line before it.
std::string Range(long long nStart, long long nCount) {
    if (nCount == 1) return std::to_string(nStart);
    return std::to_string(nCount == 0 ? nStart - 1 : nStart) + "," + std::to_string(nCount);
}

void AppendLine(std::string& diff, char prefix, const std::string& line) {
    diff += prefix;
    diff += line;
    if (line.empty() || line.back() != '\n') diff += "\n\\ No newline at end of file\n";
}

struct Hunk {
    long long nOldStart;
    long long nOldCount;
    long long nNewStart;
    long long nNewCount;
    std::string strLines;
};

char PrefixOf(dtl::edit_t type) {
    switch (type) {
        case dtl::SES_ADD:
            return '+';
        case dtl::SES_DELETE:
            return '-';
        default:
            return ' ';
    }
}

}  // namespace

std::string UnifiedDiff(std::string_view oldText, std::string_view newText,
                        const std::string& strPath) {
    if (oldText == newText) return std::string();
    dtl::Diff<std::string, std::vector<std::string>> diff(SplitLines(oldText), SplitLines(newText));
    diff.compose();
    diff.composeUnifiedHunks();

    // dtl ends a hunk where the context of the next one begins when two changes are up to
    // six lines apart; diff -u shows such changes in one hunk, and so do we.
    std::vector<Hunk> hunks;
    for (const auto& part : diff.getUniHunks()) {
        const bool bJoins =
            !hunks.empty() && hunks.back().nOldStart + hunks.back().nOldCount == part.a;
        if (!bJoins) hunks.push_back({part.a, 0, part.c, 0, std::string()});
        Hunk& hunk = hunks.back();
        hunk.nOldCount += part.b;
        hunk.nNewCount += part.d;
        for (const auto& line : part.common[0]) AppendLine(hunk.strLines, ' ', line.first);
        for (const auto& line : part.change) {
            AppendLine(hunk.strLines, PrefixOf(line.second.type), line.first);
        }
        for (const auto& line : part.common[1]) AppendLine(hunk.strLines, ' ', line.first);
    }

    std::string text = "--- " + strPath + "\n+++ " + strPath + " (new)\n";
    for (const Hunk& hunk : hunks) {
        text += "@@ -" + Range(hunk.nOldStart, hunk.nOldCount) + " +" +
                Range(hunk.nNewStart, hunk.nNewCount) + " @@\n" + hunk.strLines;
    }
    return text;
}

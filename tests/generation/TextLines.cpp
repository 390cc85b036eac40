/*
 * Splits generated text into lines and applies numbered edits to them. ApplyEdits walks the
 * original lines once and builds a new list, so the edits' line numbers keep their meaning however
 * many lines are added or dropped before them.
 */
#include "TextLines.h"

#include <algorithm>
#include <stdexcept>

Lines SplitCrLfLines(const std::string& text) {
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

Lines ApplyEdits(const Lines& lines, const std::vector<LineEdit>& edits) {
    for (const LineEdit& edit : edits) {
        // All edits are checked before any line is built. Only nLine is checked: a removal whose
        // nLastLine lies past the end simply runs to the last line.
        if (edit.nLine < 1 || edit.nLine > static_cast<int>(lines.size())) {
            throw std::out_of_range("edit of line " + std::to_string(edit.nLine));
        }
    }
    Lines result;
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
        bool bKeep = true;
        Lines after;
        for (const LineEdit& edit : edits) {
            const bool bRemoves = edit.action == LineEdit::kRemove && edit.nLine <= n &&
                                  n <= std::max(edit.nLine, edit.nLastLine);
            if (bRemoves) bKeep = false;
            if (edit.nLine != n) continue;
            switch (edit.action) {
                case LineEdit::kInsertBefore:
                    result.insert(result.end(), edit.lines.begin(), edit.lines.end());
                    break;
                case LineEdit::kInsertAfter:
                    after.insert(after.end(), edit.lines.begin(), edit.lines.end());
                    break;
                case LineEdit::kReplace:
                    // Put in front of "after", so the replacement precedes lines inserted after n,
                    // whichever edit is listed first.
                    after.insert(after.begin(), edit.lines.begin(), edit.lines.end());
                    bKeep = false;
                    break;
                case LineEdit::kRemove:
                    bKeep = false;
                    break;
            }
        }
        if (bKeep) result.push_back(lines[static_cast<size_t>(n - 1)]);
        result.insert(result.end(), after.begin(), after.end());
    }
    return result;
}

// nFirst may run from 1 to size + 1; the latter gives an empty list.
Lines LinesFrom(const Lines& lines, int nFirst) {
    return Lines(lines.begin() + (nFirst - 1), lines.end());
}

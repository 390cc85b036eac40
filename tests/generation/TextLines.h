#pragma once

#include <string>
#include <vector>

// Generated texts as lines, and the line edits by which the documented variants of an example
// differ from it. Line numbers are those of the unedited example, counted from 1.
using Lines = std::vector<std::string>;

// The lines of a CR LF text, without their line ends. A text that does not end with CR LF
// keeps its last part as a line that ends with the marker "<no line end>".
Lines SplitCrLfLines(const std::string& text);

struct LineEdit {
    enum Action { kReplace, kRemove, kInsertBefore, kInsertAfter };
    int nLine;
    Action action;
    Lines lines;        // the new lines; none for kRemove
    int nLastLine = 0;  // kRemove: the last line removed, when more than nLine
};

inline LineEdit Replace(int nLine, Lines lines) { return {nLine, LineEdit::kReplace, lines}; }
inline LineEdit Remove(int nFirst, int nLast = 0) { return {nFirst, LineEdit::kRemove, {}, nLast}; }
inline LineEdit Before(int nLine, Lines lines) { return {nLine, LineEdit::kInsertBefore, lines}; }
inline LineEdit After(int nLine, Lines lines) { return {nLine, LineEdit::kInsertAfter, lines}; }

Lines ApplyEdits(const Lines& lines, const std::vector<LineEdit>& edits);

// Every line from nFirst (counted from 1) to the end.
Lines LinesFrom(const Lines& lines, int nFirst);

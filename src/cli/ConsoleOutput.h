#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// What quillmark-gen prints. Standard output carries texts for scripts and files (generated
// texts, diffs, descriptions, the usage): every write is checked, and so is the close, since
// a full disk must not pass for a complete text. Standard error carries messages for a
// person, with the control characters a name or key may hold shown escaped, so that they
// cannot act on the terminal. A Windows console gets both as text it can show
// (Platform::WriteStandardStream); a file or a pipe gets the bytes.
namespace ConsoleOutput {

// Standard output could not take a text; what() is "write error: <reason>".
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes text to standard output and flushes it, before a question goes to standard error.
// Throws WriteError.
void Print(std::string_view text);

// Flushes and closes standard output. Throws WriteError, also for an earlier failed write.
void CloseStandardOutput();

// Writes text to standard error with its control characters escaped
// (EscapeControlCharacters, line feeds and tabs kept) and flushes it.
void PrintMessage(std::string_view text);

}  // namespace ConsoleOutput

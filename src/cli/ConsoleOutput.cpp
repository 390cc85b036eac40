/*
 * Sends text to the two standard streams: a failure on standard output becomes a WriteError with
 * the system's reason, one on standard error is ignored.
 */
#include "cli/ConsoleOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/core/EscapeControlCharacters.h"
#include "framework/core/Platform.h"

namespace ConsoleOutput {

namespace {

[[noreturn]] void FailWriting(int nError) {
    throw WriteError("write error: " + std::string(std::strerror(nError != 0 ? nError : EIO)));
}

}  // namespace

void Print(std::string_view text) {
    if (!Platform::WriteStandardStream(stdout, text)) FailWriting(errno);
}

void CloseStandardOutput() {
    const bool bFailedBefore = std::ferror(stdout) != 0;
    // Cleared so that a failure known only from the stream's error flag, with a flush that now
    // succeeds, is reported as EIO and not with a number left by some unrelated call.
    errno = 0;
    if (std::fflush(stdout) != 0 || bFailedBefore) FailWriting(errno);
    // A standard output closed from the start took nothing, and so lost nothing.
    if (std::fclose(stdout) != 0 && errno != EBADF) FailWriting(errno);
}

void PrintMessage(std::string_view text) {
    Platform::WriteStandardStream(stderr, EscapeControlCharacters(text, LineBreaks::kKept));
}

}  // namespace ConsoleOutput

#include "cli/ConsoleOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/core/Platform.h"

namespace ConsoleOutput {

namespace {

[[noreturn]] void FailWriting(int nError) {
    throw WriteError("write error: " + std::string(std::strerror(nError != 0 ? nError : EIO)));
}

bool IsControl(unsigned char ch) { return (ch < 0x20 && ch != '\n' && ch != '\t') || ch == 0x7F; }

// The second byte of a C1 control's UTF-8 form, after 0xC2.
bool IsC1Tail(unsigned char ch) { return ch >= 0x80 && ch <= 0x9F; }

void AppendEscape(std::string& text, unsigned char ch) {
    constexpr char kHex[] = "0123456789abcdef";
    text += "\\x";
    text += kHex[ch >> 4];
    text += kHex[ch & 0xF];
}

}  // namespace

void Print(std::string_view text) {
    if (!Platform::WriteStandardStream(stdout, text)) FailWriting(errno);
}

void CloseStandardOutput() {
    const bool bFailedBefore = std::ferror(stdout) != 0;
    errno = 0;
    if (std::fflush(stdout) != 0 || bFailedBefore) FailWriting(errno);
    // A standard output closed from the start took nothing, and so lost nothing.
    if (std::fclose(stdout) != 0 && errno != EBADF) FailWriting(errno);
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        const bool bC1 =
            ch == 0xC2 && i + 1 < text.size() && IsC1Tail(static_cast<unsigned char>(text[i + 1]));
        if (bC1) {
            AppendEscape(escaped, ch);
            AppendEscape(escaped, static_cast<unsigned char>(text[++i]));
        } else if (IsControl(ch)) {
            AppendEscape(escaped, ch);
        } else {
            escaped += text[i];
        }
    }
    return escaped;
}

void PrintMessage(std::string_view text) { Platform::WriteStandardStream(stderr, Escaped(text)); }

}  // namespace ConsoleOutput

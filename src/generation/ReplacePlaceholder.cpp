#include "generation/ReplacePlaceholder.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// A value no longer than the placeholder: the text is rewritten in its own buffer, front to
// back. What is written never reaches beyond what has been read, so the scan for the next
// match always sees the original bytes.
void ReplaceInPlace(CString& strText, std::string_view placeholder, std::string_view value,
                    size_t match) {
    const size_t length = static_cast<size_t>(strText.GetLength());
    char* buffer = strText.GetBuffer(0);
    const std::string_view text(buffer, length);
    size_t read = 0;
    size_t write = 0;
    while (match != std::string_view::npos) {
        std::memmove(buffer + write, buffer + read, match - read);
        write += match - read;
        std::memcpy(buffer + write, value.data(), value.size());
        write += value.size();
        read = match + placeholder.size();
        match = text.find(placeholder, read);
    }
    std::memmove(buffer + write, buffer + read, length - read);
    strText.ReleaseBuffer(static_cast<int>(write + length - read));
}

// A longer value: the result is built once, at its final size.
void ReplaceGrowing(CString& strText, std::string_view placeholder, std::string_view value,
                    size_t first) {
    const std::string_view text = strText.view();
    size_t count = 0;
    for (size_t match = first; match != std::string_view::npos;
         match = text.find(placeholder, match + placeholder.size())) {
        ++count;
    }
    std::string result;
    result.reserve(text.size() + count * (value.size() - placeholder.size()));
    size_t copied = 0;
    for (size_t match = first; match != std::string_view::npos;
         match = text.find(placeholder, copied)) {
        result.append(text, copied, match - copied);
        result.append(value);
        copied = match + placeholder.size();
    }
    result.append(text, copied);
    strText = CString(std::move(result));
}

}  // namespace

void ReplacePlaceholder(CString& strText, const char* pszPlaceholder, const char* pszValue) {
    const std::string_view placeholder(pszPlaceholder);
    const std::string_view value(pszValue);
    if (placeholder.empty()) return;
    const size_t first = strText.view().find(placeholder);
    if (first == std::string_view::npos) return;  // the common case: nothing changes
    if (value.size() <= placeholder.size()) {
        ReplaceInPlace(strText, placeholder, value, first);
    } else {
        ReplaceGrowing(strText, placeholder, value, first);
    }
}

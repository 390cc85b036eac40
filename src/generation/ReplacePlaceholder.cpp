#include "generation/ReplacePlaceholder.h"

#include <string>
#include <string_view>

void ReplacePlaceholder(CString& strText, const char* pszPlaceholder, const char* pszValue) {
    const std::string_view placeholder(pszPlaceholder);
    const std::string_view value(pszValue);
    const std::string_view text = strText.view();
    if (placeholder.empty()) return;

    size_t match = text.find(placeholder);
    if (match == std::string_view::npos) return;  // the common case: no copy at all

    // One pass that copies the text between matches, in place of rebuilding the whole text at
    // every occurrence.
    std::string result;
    result.reserve(text.size());
    size_t copied = 0;
    while (match != std::string_view::npos) {
        result.append(text, copied, match - copied);
        result.append(value);
        copied = match + placeholder.size();
        match = text.find(placeholder, copied);
    }
    result.append(text, copied);
    strText = CString(std::move(result));
}

/*
 * Rewrites a template in one forward scan: at each "<FileName>" the bytes that follow are matched
 * with the two default extensions, and a match gives way to the style's extension. The result
 * grows only at a replacement, and the template is assigned once, at the end.
 */
#include "generation/TemplateFileNames.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "generation/CppNames.h"
#include "model/CodeStyle.h"

namespace {

constexpr std::string_view kFileName = "<FileName>";

// Whether text holds ext at pos, not followed by a byte that would make it a longer name.
bool ExtensionAt(std::string_view text, size_t pos, std::string_view ext) {
    if (text.substr(pos, ext.size()) != ext) return false;
    const size_t end = pos + ext.size();
    return end == text.size() || !IsNameChar(text[end]);
}

}  // namespace

void FollowFileExtensions(CString& strTemplate, const CodeStyle& style) {
    struct Extension {
        std::string_view from;
        std::string_view to;
    };
    const Extension extensions[] = {
        {".h", style.m_strHeaderExtension.view()},
        {".cpp", style.m_strSourceExtension.view()},
    };
    if (std::ranges::all_of(extensions, [](const Extension& e) { return e.from == e.to; })) return;
    // A view into strTemplate, which must stay unchanged until the result is complete.
    const std::string_view text = strTemplate.view();
    std::string result;
    size_t copied = 0;
    for (size_t pos = text.find(kFileName); pos != std::string_view::npos;
         pos = text.find(kFileName, pos)) {
        pos += kFileName.size();
        for (const Extension& extension : extensions) {
            if (extension.from == extension.to || !ExtensionAt(text, pos, extension.from)) continue;
            // With ".hpp" for ".h" and a name at 0, pos is 10: the first 10 bytes and ".hpp" are
            // appended, and copied becomes 12.
            result.append(text.substr(copied, pos - copied)).append(extension.to);
            pos += extension.from.size();
            copied = pos;
            break;
        }
    }
    // Still 0 only if nothing was replaced, as a replacement sets it beyond the name's ten bytes.
    if (copied == 0) return;
    result.append(text.substr(copied));
    strTemplate = CString(std::move(result));
}

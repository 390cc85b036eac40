/*
 * Checks a code style in a fixed order: namespace, header extension, source extension, then the
 * two extensions against each other. It stops at the first fault. The helpers return a finished
 * message or nothing, and FindStyleFault adds the field the message belongs to. The comparison
 * comes last, so it sees two extensions that have each passed alone.
 */
#include "generation/StyleRules.h"

#include <algorithm>
#include <string_view>

#include "framework/core/Ascii.h"
#include "generation/CppKeywords.h"
#include "generation/CppNames.h"
#include "model/CodeStyle.h"

namespace {

constexpr std::string_view kScope = "::";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Empty (no namespace) or names separated by "::".
std::optional<std::string> NamespaceProblem(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (size_t start = 0;;) {
        const size_t end = name.find(kScope, start);
        // For "geo::shapes" the first pass finds end 3 and takes "geo", then start becomes 5. In
        // the last pass end is npos, and substr cuts the oversized count down to the text left,
        // "shapes".
        const std::string_view part = name.substr(start, end - start);
        // Asked before IsClassName, so that a keyword gets its own message.
        if (IsCppKeyword(part)) {
            return Quoted(name) + " is no namespace name: " + Quoted(part) + " is a keyword of C++";
        }
        if (!IsClassName(part)) {
            return Quoted(name) +
                   " is no namespace name: it takes names of letters, digits and underscores "
                   "separated by \"::\", such as \"geo::shapes\"";
        }
        if (end == std::string_view::npos) return std::nullopt;
        start = end + kScope.size();
    }
}

bool IsExtension(std::string_view ext) {
    // The size test comes first: it turns away "." and keeps front() from being called on an empty
    // view.
    return ext.size() > 1 && ext.front() == '.' &&
           std::all_of(ext.begin() + 1, ext.end(), IsNameChar);
}

std::optional<std::string> ExtensionProblem(std::string_view ext) {
    if (IsExtension(ext)) return std::nullopt;
    return Quoted(ext) +
           " is no file extension: it takes a dot and letters, digits or underscores, such as "
           "\".hpp\"";
}

}  // namespace

std::optional<StyleFault> FindStyleFault(const CodeStyle& style) {
    using Field = StyleFault::Field;
    if (auto problem = NamespaceProblem(style.m_strNamespace.view())) {
        return StyleFault{Field::kNamespace, *problem};
    }
    if (auto problem = ExtensionProblem(style.m_strHeaderExtension.view())) {
        return StyleFault{Field::kHeaderExtension, *problem};
    }
    if (auto problem = ExtensionProblem(style.m_strSourceExtension.view())) {
        return StyleFault{Field::kSourceExtension, *problem};
    }
    if (EqualsIgnoringAsciiCase(style.m_strHeaderExtension.view(),
                                style.m_strSourceExtension.view())) {
        // A clash is reported on the source extension, quoting its spelling.
        return StyleFault{Field::kSourceExtension,
                          Quoted(style.m_strSourceExtension.view()) +
                              " is the header's extension too, letter case aside: the two "
                              "files would be one"};
    }
    return std::nullopt;
}

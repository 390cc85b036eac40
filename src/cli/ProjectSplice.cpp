#include "cli/ProjectSplice.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/ItemPaths.h"
#include "cli/ProjectFileError.h"
#include "framework/core/Ascii.h"
#include "framework/core/TextEncoding.h"

namespace {

constexpr const char* kMsBuildNamespace = "http://schemas.microsoft.com/developer/msbuild/2003";
constexpr const char* kItemKinds[] = {"ClInclude", "ClCompile"};
constexpr std::string_view kDefaultIndentStep = "  ";  // as Visual Studio indents
constexpr size_t kRoomForLines = 64 * 1024;            // for the new lines of a large batch as well
// Text that is an element's only content is kept in the element, not in a node of its own.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_embed_pcdata;

// ---- Places in the text. The parser has accepted it, so the scans meet well-formed XML; one
// that runs off the end all the same refuses the text rather than reading past it.

[[noreturn]] void RefuseUnreadable() { throw ProjectFileError("not XML: an element does not end"); }

// The offset just past the '>' of the tag that starts at nPos, quoted values skipped.
size_t TagEnd(std::string_view text, size_t nPos) {
    char quote = 0;
    for (; nPos < text.size(); ++nPos) {
        const char ch = text[nPos];
        if (quote != 0) {
            if (ch == quote) quote = 0;
        } else if (ch == '"' || ch == '\'') {
            quote = ch;
        } else if (ch == '>') {
            return nPos + 1;
        }
    }
    RefuseUnreadable();
}

// The offset just past the end of the element whose start tag begins at nStart.
size_t ElementEnd(std::string_view text, size_t nStart) {
    static constexpr std::pair<std::string_view, std::string_view> kSkipped[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    int nDepth = 0;
    size_t nPos = nStart;
    do {
        nPos = text.find('<', nPos);
        if (nPos == std::string_view::npos || nPos + 1 >= text.size()) RefuseUnreadable();
        const auto skipped =
            std::find_if(std::begin(kSkipped), std::end(kSkipped),
                         [&](const auto& s) { return text.substr(nPos).starts_with(s.first); });
        if (skipped != std::end(kSkipped)) {
            nPos = text.find(skipped->second, nPos);
            if (nPos == std::string_view::npos) RefuseUnreadable();
            nPos += skipped->second.size();
            continue;
        }
        const size_t nEnd = TagEnd(text, nPos);
        if (text[nPos + 1] == '/') {
            --nDepth;
        } else if (text[nEnd - 2] != '/') {
            ++nDepth;
        }
        nPos = nEnd;
    } while (nDepth > 0);
    return nPos;
}

// The offset of the '<' that starts an element.
size_t StartOf(const pugi::xml_node& node) { return static_cast<size_t>(node.offset_debug()) - 1; }

// The spaces and tabs before nPos when nothing else precedes it on its line.
std::optional<std::string> LineIndent(std::string_view text, size_t nPos) {
    size_t nStart = nPos;
    while (nStart > 0 && (text[nStart - 1] == ' ' || text[nStart - 1] == '\t')) --nStart;
    if (nStart > 0 && text[nStart - 1] != '\n') return std::nullopt;
    return std::string(text.substr(nStart, nPos - nStart));
}

// The line end the text uses, CR LF when it has none, as Visual Studio writes.
std::string LineEndOf(std::string_view text) {
    const size_t nPos = text.find('\n');
    return nPos != std::string_view::npos && (nPos == 0 || text[nPos - 1] != '\r') ? "\n" : "\r\n";
}

// ---- Names of files.

// Text for XML content and double-quoted attribute values.
std::string EscapeXml(std::string_view text) {
    std::string result;
    for (const char ch : text) {
        switch (ch) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            default:
                result += ch;
        }
    }
    return result;
}

// A path as an Include value: MSBuild's own characters (property, item and metadata
// references, list separators, wildcards) and control characters as %XX, so that the item is
// the one file and nothing is evaluated; then XML's escapes.
std::string IncludeValue(std::string_view path) {
    static constexpr std::string_view kMsBuildSpecial = "%$@';?*";
    std::string escaped;
    for (const char ch : path) {
        if (kMsBuildSpecial.find(ch) != std::string_view::npos ||
            static_cast<unsigned char>(ch) < 0x20) {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02x", static_cast<unsigned char>(ch));
            escaped += code;
        } else {
            escaped += ch;
        }
    }
    return EscapeXml(escaped);
}

// ---- The document.

bool IsNamed(const pugi::xml_node& node, std::string_view name) { return node.name() == name; }

// The last child of the name; searched from the end, as the one wanted is usually there.
pugi::xml_node LastChild(const pugi::xml_node& parent, std::string_view name) {
    pugi::xml_node node = parent.last_child();
    while (node && !IsNamed(node, name)) node = node.previous_sibling();
    return node;
}

// Calls visit for every item of every item group, also those inside targets and choices.
template <typename Visit>
void ForEachItem(const pugi::xml_node& parent, const Visit& visit) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (!IsNamed(child, "ItemGroup")) {
            ForEachItem(child, visit);
            continue;
        }
        for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
            if (item.type() == pugi::node_element) visit(item);
        }
    }
}

bool TakenByAny(const std::vector<std::string>& patterns, const std::string& fileKey) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
        return WildcardMatches(pattern, fileKey);
    });
}

// Orders names by length, then by their bytes with letter case aside, so that one name is
// looked for among many without a key being made.
bool ShorterOrBefore(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return std::ranges::lexicographical_compare(a, b, {}, AsciiLower, AsciiLower);
}

// Those of the new items' files (key to kind) that items of the document name already: by
// name in an item of any kind, or by a wildcard of an item of their kind that its Exclude does
// not take back. Only the new files are kept, as a project may hold thousands; and a plain
// value whose own name is none of theirs is passed over without its key being made.
std::set<std::string> AlreadyNamed(const pugi::xml_node& root, std::span<const ProjectItem> items) {
    std::map<std::string, std::string_view, std::less<>> wanted;
    for (const ProjectItem& item : items) wanted.emplace(FileKey(item.strInclude), item.pszKind);
    std::vector<std::string_view> names;  // the keys' own, ShorterOrBefore
    for (const auto& entry : wanted) names.push_back(NameOf(entry.first));
    std::ranges::sort(names, ShorterOrBefore);
    // A value's last part has to take a new file's name; one without "*" or "?" takes only itself.
    const auto mayName = [&](std::string_view value) {
        if (!IsPlainValue(value)) return true;
        const std::string_view name = NameOf(value);
        return IsWildcard(name) || std::ranges::binary_search(names, name, ShorterOrBefore);
    };
    std::set<std::string> named;
    std::string buffer;  // one for all the items' keys
    ForEachItem(root, [&](const pugi::xml_node& item) {
        std::optional<std::vector<std::string>> excluded;  // read for a wildcard only
        ForEachListed(item.attribute("Include").value(), [&](std::string_view value) {
            if (!mayName(value)) return;
            const std::string_view key = ValueKey(value, buffer);
            if (!IsWildcard(key)) {
                if (const auto it = wanted.find(key); it != wanted.end()) named.insert(it->first);
                return;
            }
            if (!excluded) excluded = ListedKeys(item.attribute("Exclude").value());
            for (const auto& [file, kind] : wanted) {
                if (IsNamed(item, kind) && WildcardMatches(key, file) &&
                    !TakenByAny(*excluded, file)) {
                    named.insert(file);
                }
            }
        });
    });
    return named;
}

// The filter most often used, the first one met among equals; empty for none. The filters are
// views of the document's text.
class FilterTally {
public:
    void Count(std::string_view filter) {
        // Looked up before it is added, as emplace makes a node for every call.
        if (const auto it = m_index.find(filter); it != m_index.end()) {
            ++m_counts[it->second].second;
            return;
        }
        m_index.emplace(filter, m_counts.size());
        m_counts.emplace_back(filter, 1);
    }
    bool Empty() const { return m_counts.empty(); }
    std::string Winner() const {
        const auto it =
            std::max_element(m_counts.begin(), m_counts.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        return it == m_counts.end() ? std::string() : std::string(it->first);
    }

private:
    std::unordered_map<std::string_view, size_t> m_index;  // into m_counts
    std::vector<std::pair<std::string_view, int>> m_counts;
};

// The filter whose Extensions list the file's extension, as Visual Studio files a new file;
// empty for none.
std::string FilterForExtension(const pugi::xml_node& root, const std::string& fileKey) {
    const size_t nDot = fileKey.rfind('.');
    if (nDot == std::string::npos || fileKey.find('\\', nDot) != std::string::npos) return {};
    const std::string extension = fileKey.substr(nDot + 1);
    std::string filter;
    ForEachItem(root, [&](const pugi::xml_node& item) {
        if (!filter.empty() || !IsNamed(item, "Filter")) return;
        const std::vector<std::string> extensions = ListedKeys(item.child_value("Extensions"));
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            filter = item.attribute("Include").value();
        }
    });
    return filter;
}

// For each item, the filter most items of its kind in its folder use, else the one most of the
// project's items of its kind use, else the one for its extension. One pass over the document
// for all the items, as a project may hold thousands.
std::vector<std::string> ChooseFilters(const pugi::xml_node& root,
                                       std::span<const ProjectItem> items) {
    std::vector<std::string> folders;
    std::vector<std::string_view> kinds;
    std::vector<FilterTally> inFolder(items.size());
    std::map<std::string_view, FilterTally> inProject;  // by kind
    for (const ProjectItem& item : items) {
        folders.emplace_back(FolderOf(FileKey(item.strInclude)));
        kinds.emplace_back(item.pszKind);
        inProject.try_emplace(item.pszKind);
    }
    std::string buffer;  // one for the keys of the values that are not plain
    ForEachItem(root, [&](const pugi::xml_node& existing) {
        const auto kind = inProject.find(existing.name());
        if (kind == inProject.end()) return;
        const std::string_view filter = existing.child_value("Filter");
        kind->second.Count(filter);
        const std::string_view include = existing.attribute("Include").value();
        const bool bPlain = IsPlainValue(include);
        const std::string_view path = bPlain ? include : ValueKey(include, buffer);
        const std::string_view folder = FolderOf(path);
        for (size_t i = 0; i < items.size(); ++i) {
            if (kinds[i] == kind->first &&
                (bPlain ? PlainEquals(folder, folders[i]) : folder == folders[i])) {
                inFolder[i].Count(filter);
            }
        }
    });
    std::vector<std::string> filters;
    for (size_t i = 0; i < items.size(); ++i) {
        const FilterTally& inItsProject = inProject[items[i].pszKind];
        if (!inFolder[i].Empty()) {
            filters.push_back(inFolder[i].Winner());
        } else if (!inItsProject.Empty()) {
            filters.push_back(inItsProject.Winner());
        } else {
            filters.push_back(FilterForExtension(root, FileKey(items[i].strInclude)));
        }
    }
    return filters;
}

// A line to insert: its depth below the item group (-1 the group's own tags, 0 an item, 1 an
// item's child) and its text.
struct Line {
    int nDepth;
    std::string text;
};

struct Insertion {
    size_t nPos;
    std::string text;
};

struct Indents {
    std::string group;
    std::string item;
    std::string child;

    const std::string& For(int nDepth) const {
        return nDepth < 0 ? group : nDepth == 0 ? item : child;
    }
};

class ProjectText {
public:
    // Parses text where it lies, after copying it into the buffer the result is made in; the
    // scans read that copy, as the parser writes into the bytes it parses.
    explicit ProjectText(std::string text)
        : m_result(CopyWithRoom(text)),
          m_text(m_result),
          m_eol(LineEndOf(m_text)),
          m_parsed(std::move(text)) {
        // Ended as the parser's own copy would be, so that it reads, and reports places in,
        // the same bytes.
        m_parsed.push_back('\0');
        const pugi::xml_parse_result result = m_document.load_buffer_inplace(
            m_parsed.data(), m_parsed.size(), kParseFlags, pugi::encoding_utf8);
        if (!result) {
            throw ProjectFileError("not XML: " + std::string(result.description()) + " at byte " +
                                   std::to_string(result.offset));
        }
        m_root = m_document.document_element();
        // MSBuild 15 and later take a Project without the namespace too.
        const pugi::xml_attribute ns = m_root.attribute("xmlns");
        if (!IsNamed(m_root, "Project") ||
            (ns && ns.value() != std::string_view(kMsBuildNamespace))) {
            throw ProjectFileError(
                "not an MSBuild project: the root is not a Project element in the MSBuild "
                "namespace or in none");
        }
    }

    // The text with the items added; once.
    std::string WithItems(std::span<const ProjectItem> items, bool bFilters) {
        m_indents = DocumentIndents(bFilters);
        std::set<std::string> named = AlreadyNamed(m_root, items);
        const std::vector<std::string> filters =
            bFilters ? ChooseFilters(m_root, items) : std::vector<std::string>(items.size());
        std::vector<Insertion> insertions;
        for (const char* pszKind : kItemKinds) {
            std::vector<Line> lines;
            for (size_t i = 0; i < items.size(); ++i) {
                const ProjectItem& item = items[i];
                if (item.pszKind != std::string_view(pszKind) ||
                    !named.insert(FileKey(item.strInclude)).second) {
                    continue;
                }
                AddItemLines(item, filters[i], lines);
            }
            if (!lines.empty()) insertions.push_back(Place(pszKind, std::move(lines)));
        }
        return Spliced(insertions);
    }

private:
    static void AddItemLines(const ProjectItem& item, const std::string& filter,
                             std::vector<Line>& lines) {
        const std::string start =
            "<" + std::string(item.pszKind) + " Include=\"" + IncludeValue(item.strInclude) + "\"";
        if (filter.empty()) {
            lines.push_back({0, start + " />"});
            return;
        }
        lines.push_back({0, start + ">"});
        lines.push_back({1, "<Filter>" + EscapeXml(filter) + "</Filter>"});
        lines.push_back({0, "</" + std::string(item.pszKind) + ">"});
    }

    std::optional<std::string> IndentOf(const pugi::xml_node& node) const {
        return LineIndent(m_text, StartOf(node));
    }

    // The indentation of the first element of the depth that stands on its own line.
    std::optional<std::string> FirstIndent(int nDepth) const {
        return FirstIndent(m_root, 0, nDepth);
    }

    // The same below parent, which is at nLevel: only item groups are looked into at the top.
    std::optional<std::string> FirstIndent(const pugi::xml_node& parent, int nLevel,
                                           int nDepth) const {
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            std::optional<std::string> indent;
            if (nLevel == nDepth) {
                indent = IndentOf(child);
            } else if (IsNamed(child, "ItemGroup") || nLevel > 0) {
                indent = FirstIndent(child, nLevel + 1, nDepth);
            }
            if (indent) return indent;
        }
        return std::nullopt;
    }

    static std::string Step(const std::string& inner, const std::string& outer) {
        const std::string step =
            inner.starts_with(outer) ? inner.substr(outer.size()) : std::string();
        return step.empty() ? std::string(kDefaultIndentStep) : step;
    }

    // The children's indentation only for items that get children (a filter): a project's items
    // have none, and looking for one would go through all of them.
    Indents DocumentIndents(bool bChildren) const {
        Indents indents;
        indents.group = FirstIndent(0).value_or(std::string(kDefaultIndentStep));
        indents.item = FirstIndent(1).value_or(indents.group + Step(indents.group, ""));
        if (bChildren) {
            indents.child =
                FirstIndent(2).value_or(indents.item + Step(indents.item, indents.group));
        }
        return indents;
    }

    std::string Rendered(const std::vector<Line>& lines, const Indents& indents,
                         bool bEolFirst) const {
        std::string text;
        for (const Line& line : lines) {
            const std::string body = indents.For(line.nDepth) + line.text;
            text += bEolFirst ? m_eol + body : body + m_eol;
        }
        return text;
    }

    // Past the blanks and the comments that follow nPos on its line.
    size_t RestOfLine(size_t nPos) const {
        for (;;) {
            while (nPos < m_text.size() && (m_text[nPos] == ' ' || m_text[nPos] == '\t')) ++nPos;
            if (!m_text.substr(nPos).starts_with("<!--")) return nPos;
            const size_t nClose = m_text.find("-->", nPos);
            if (nClose == std::string_view::npos ||
                m_text.substr(nPos, nClose - nPos).find('\n') != std::string_view::npos) {
                return nPos;  // a comment over several lines is not the line's own
            }
            nPos = nClose + 3;
        }
    }

    // The lines after the element: on the next line when only blanks and comments follow it on
    // its own, so that a comment stays with the line it was written on.
    Insertion After(const pugi::xml_node& node, const std::vector<Line>& lines,
                    const Indents& indents) const {
        const size_t nEnd = ElementEnd(m_text, StartOf(node));
        const size_t nPos = RestOfLine(nEnd);
        if (m_text.substr(nPos).starts_with("\r\n"))
            return {nPos + 2, Rendered(lines, indents, false)};
        if (m_text.substr(nPos).starts_with("\n"))
            return {nPos + 1, Rendered(lines, indents, false)};
        return {nEnd, Rendered(lines, indents, true)};
    }

    // The lines before the markup at nStart: at the start of its line when it stands alone.
    Insertion Before(size_t nStart, const std::vector<Line>& lines) const {
        const std::optional<std::string> indent = LineIndent(m_text, nStart);
        return {indent ? nStart - indent->size() : nStart, Rendered(lines, m_indents, false)};
    }

    // The last item group without a Condition that holds items of the kind.
    pugi::xml_node OpenGroupWith(const char* pszKind) const {
        pugi::xml_node group = LastChild(m_root, "ItemGroup");
        while (group && (group.attribute("Condition") || !group.child(pszKind))) {
            group = group.previous_sibling("ItemGroup");
        }
        return group;
    }

    Insertion Place(const char* pszKind, std::vector<Line> lines) const {
        if (const pugi::xml_node group = OpenGroupWith(pszKind)) {
            const pugi::xml_node last = LastChild(group, pszKind);
            Indents indents = m_indents;
            indents.item = IndentOf(last).value_or(m_indents.item);
            return After(last, lines, indents);
        }
        lines.insert(lines.begin(), {-1, "<ItemGroup>"});
        lines.push_back({-1, "</ItemGroup>"});
        if (const pugi::xml_node lastGroup = LastChild(m_root, "ItemGroup"))
            return After(lastGroup, lines, m_indents);
        for (const pugi::xml_node& import : m_root.children("Import")) {
            if (std::string_view(import.attribute("Project").value())
                    .ends_with("Microsoft.Cpp.targets")) {
                return Before(StartOf(import), lines);
            }
        }
        const size_t nEnd = ElementEnd(m_text, StartOf(m_root));
        if (m_text[nEnd - 2] == '/')
            throw ProjectFileError("the Project element is empty-tagged and has no room for items");
        return Before(m_text.rfind('<', nEnd - 1), lines);
    }

    // A copy of the text with room after it for the new lines, so that they go in without the
    // text moving; lines past the room only cost a copy.
    static std::string CopyWithRoom(std::string_view text) {
        std::string copy;
        copy.reserve(text.size() + kRoomForLines);
        copy.append(text);
        return copy;
    }

    // The result, the insertions made from the last, so that the places of the others stay.
    std::string Spliced(std::vector<Insertion> insertions) {
        std::stable_sort(insertions.begin(), insertions.end(),
                         [](const Insertion& a, const Insertion& b) { return a.nPos < b.nPos; });
        for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) {
            m_result.insert(it->nPos, it->text);
        }
        return std::move(m_result);
    }

    std::string m_result;  // the text as read, until the new lines go in
    std::string_view m_text;
    std::string m_eol;
    std::string m_parsed;  // the parser's, written into as it parses
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    Indents m_indents;
};

// Splices the UTF-8 form of a text that a byte order mark says is UTF-16 and gives the result
// back in UTF-16 of the same byte order, so that the file keeps its encoding and every other
// byte. UTF-16 with a surrogate out of its pair, or an item's name that is no UTF-8, cannot
// make the way back exactly, and is refused.
std::string InItsEncoding(std::string text, const std::function<std::string(std::string)>& splice) {
    using TextEncoding::ByteOrder;
    static constexpr std::pair<std::string_view, ByteOrder> kMarks[] = {
        {"\xFF\xFE", ByteOrder::kLittleEndian}, {"\xFE\xFF", ByteOrder::kBigEndian}};
    for (const auto& [mark, order] : kMarks) {
        if (!text.starts_with(mark)) continue;
        std::optional<std::string> utf8 = TextEncoding::ExactUtf8FromUtf16(text, order);
        if (!utf8) throw ProjectFileError("not XML: the UTF-16 text holds a broken character");
        std::optional<std::string> spliced =
            TextEncoding::Utf16FromUtf8(splice(std::move(*utf8)), order);
        if (!spliced) throw ProjectFileError("a new item's name is no UTF-8, which UTF-16 needs");
        return std::move(*spliced);
    }
    return splice(std::move(text));
}

}  // namespace

std::string AddProjectItems(std::string text, std::span<const ProjectItem> items) {
    return InItsEncoding(std::move(text), [&](std::string utf8) {
        return ProjectText(std::move(utf8)).WithItems(items, false);
    });
}

std::string AddFilterItems(std::string text, std::span<const ProjectItem> items) {
    return InItsEncoding(std::move(text), [&](std::string utf8) {
        return ProjectText(std::move(utf8)).WithItems(items, true);
    });
}

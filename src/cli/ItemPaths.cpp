#include "cli/ItemPaths.h"

#include <algorithm>

#include "framework/core/Ascii.h"

namespace {

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// The project's folder as an item may name it, in a key's form: the first two properties end
// in a separator, the third is followed by one.
constexpr std::string_view kProjectFolderProperties[] = {
    "$(projectdir)", "$(msbuildthisfiledirectory)", "$(msbuildprojectdirectory)\\"};

std::vector<std::string_view> PartsOf(std::string_view key) {
    std::vector<std::string_view> parts;
    size_t nStart = 0;
    for (size_t nEnd; (nEnd = key.find('\\', nStart)) != std::string_view::npos;
         nStart = nEnd + 1) {
        parts.push_back(key.substr(nStart, nEnd - nStart));
    }
    parts.push_back(key.substr(nStart));
    return parts;
}

// One name against one part of a wildcard: "?" is any character, "*" any run of them.
bool NameMatches(std::string_view pattern, std::string_view name) {
    constexpr size_t kNone = std::string_view::npos;
    size_t p = 0;
    size_t n = 0;
    size_t nStar = kNone;  // the last "*" met, and where in the name its run ends
    size_t nStarEnd = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            nStar = p++;
            nStarEnd = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (nStar != kNone) {  // the last "*" takes one character more
            p = nStar + 1;
            n = ++nStarEnd;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Appends the value with MSBuild's %XX escapes undone, copying the runs between them whole.
void AppendUnescaped(std::string_view value, std::string& result) {
    size_t nCopied = 0;
    for (size_t i = value.find('%'); i != std::string_view::npos; i = value.find('%', i + 1)) {
        if (i + 2 >= value.size()) break;
        const int nHigh = HexDigit(value[i + 1]);
        const int nLow = HexDigit(value[i + 2]);
        if (nHigh < 0 || nLow < 0) continue;
        result.append(value.substr(nCopied, i - nCopied));
        result += static_cast<char>(nHigh * 16 + nLow);
        nCopied = i + 3;
        i += 2;
    }
    result.append(value.substr(nCopied));
}

// Makes the path in key a key in place; the key is what follows the project folder's prefixes.
std::string_view ToKey(std::string& key) {
    for (char& ch : key) ch = ch == '/' ? '\\' : AsciiLower(ch);
    std::string_view rest = key;
    if (rest.starts_with('$')) {  // as few keys do, which spares the others the comparisons
        for (const std::string_view property : kProjectFolderProperties) {
            if (rest.starts_with(property)) rest.remove_prefix(property.size());
        }
    }
    while (rest.starts_with(".\\")) rest.remove_prefix(2);
    return rest;
}

}  // namespace

std::string FileKey(std::string_view path) {
    std::string key(path);
    return std::string(ToKey(key));
}

std::string_view ValueKey(std::string_view value, std::string& buffer) {
    buffer.clear();
    AppendUnescaped(value, buffer);
    return ToKey(buffer);
}

std::vector<std::string> ListedKeys(std::string_view list) {
    std::vector<std::string> keys;
    std::string buffer;
    ForEachListed(list,
                  [&](std::string_view value) { keys.emplace_back(ValueKey(value, buffer)); });
    return keys;
}

bool IsPlainValue(std::string_view value) {
    return value.find('%') == std::string_view::npos && !value.starts_with('$') &&
           !value.starts_with('.');
}

bool PlainEquals(std::string_view text, std::string_view key) {
    return std::ranges::equal(text, key, {},
                              [](char ch) { return ch == '/' ? '\\' : AsciiLower(ch); });
}

// Searched by hand, as find_last_of looks each character up in the set of two.
size_t LastSeparator(std::string_view path) {
    for (size_t n = path.size(); n-- > 0;) {
        if (path[n] == '\\' || path[n] == '/') return n;
    }
    return std::string_view::npos;
}

std::string_view NameOf(std::string_view path) {
    const size_t nSeparator = LastSeparator(path);
    return nSeparator == std::string_view::npos ? path : path.substr(nSeparator + 1);
}

std::string_view FolderOf(std::string_view path) {
    const size_t nSeparator = LastSeparator(path);
    return nSeparator == std::string_view::npos ? std::string_view() : path.substr(0, nSeparator);
}

bool IsWildcard(std::string_view key) {
    return std::any_of(key.begin(), key.end(), [](char ch) { return ch == '*' || ch == '?'; });
}

// A table of which pattern parts take which parts of the key, filled from the end, keeps a
// pattern of many "**" from taking long.
bool WildcardMatches(std::string_view pattern, std::string_view key) {
    const std::vector<std::string_view> patternParts = PartsOf(pattern);
    const std::vector<std::string_view> keyParts = PartsOf(key);
    const size_t nKeys = keyParts.size();
    // matches[j]: the pattern's parts from i on take the key's parts from j on.
    std::vector<char> matches(nKeys + 1, 0);
    matches[nKeys] = 1;
    for (size_t i = patternParts.size(); i-- > 0;) {
        std::vector<char> next(nKeys + 1, 0);
        for (size_t j = nKeys + 1; j-- > 0;) {
            if (patternParts[i] == "**") {
                next[j] = matches[j] || (j < nKeys && next[j + 1]);
            } else {
                next[j] = j < nKeys && matches[j + 1] && NameMatches(patternParts[i], keyParts[j]);
            }
        }
        matches = std::move(next);
    }
    return matches[0] != 0;
}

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

}  // namespace

std::string Unescape(std::string_view value) {
    if (value.find('%') == std::string_view::npos) return std::string(value);
    std::string result;
    for (size_t i = 0; i < value.size(); ++i) {
        const bool bEscape = value[i] == '%' && i + 2 < value.size() &&
                             HexDigit(value[i + 1]) >= 0 && HexDigit(value[i + 2]) >= 0;
        if (bEscape) {
            result += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
            i += 2;
        } else {
            result += value[i];
        }
    }
    return result;
}

std::string FileKey(std::string_view path) {
    std::string key(path);
    for (char& ch : key) ch = ch == '/' ? '\\' : AsciiLower(ch);
    for (const std::string_view property : kProjectFolderProperties) {
        if (key.starts_with(property)) key.erase(0, property.size());
    }
    while (key.starts_with(".\\")) key.erase(0, 2);
    return key;
}

std::string FolderKey(const std::string& fileKey) {
    const size_t nSlash = fileKey.rfind('\\');
    return nSlash == std::string::npos ? std::string() : fileKey.substr(0, nSlash);
}

std::vector<std::string> ListedKeys(std::string_view list) {
    std::vector<std::string> keys;
    size_t nStart = 0;
    while (nStart <= list.size()) {
        const size_t nEnd = std::min(list.find(';', nStart), list.size());
        keys.push_back(FileKey(Unescape(list.substr(nStart, nEnd - nStart))));
        nStart = nEnd + 1;
    }
    return keys;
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

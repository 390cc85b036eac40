/*
 * Builds the argument and environment lists for an exec call: strings that own the text, and a
 * pointer array into them.
 */
#include "support/ExecArguments.h"

#include <algorithm>

extern char** environ;

std::vector<char*> ExecPointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& assignments) {
    const auto assigned = [&](const std::string& entry) {
        // The name keeps its '=', so an assignment "PATH=/bin" drops the entry "PATH=/usr/bin" but
        // leaves "PATHEXT=x" alone.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        return std::ranges::any_of(assignments, [&](const std::string& assignment) {
            return assignment.starts_with(name);
        });
    };
    std::vector<std::string> environment;
    for (char** ppEntry = environ; *ppEntry; ++ppEntry) {
        if (!assigned(*ppEntry)) environment.emplace_back(*ppEntry);
    }
    environment.insert(environment.end(), assignments.begin(), assignments.end());
    return environment;
}

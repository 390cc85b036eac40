#pragma once

#include <string>
#include <vector>

// What execve takes, made before a fork: after it, a program with threads may only make calls
// that are safe between fork and exec.

// The texts as a NULL-ended array; valid while texts lives and does not change.
std::vector<char*> ExecPointers(std::vector<std::string>& texts);

// This process's environment with each "NAME=value" of assignments in place of the variable of
// that name.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& assignments);

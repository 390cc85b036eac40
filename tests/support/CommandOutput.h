#pragma once

#include <string>
#include <utility>

// Runs strCommand with the shell, its standard error joined to its standard output; returns its
// exit status (-1 when it did not exit normally, or could not start) and what it printed.
std::pair<int, std::string> RunCommand(const std::string& strCommand);

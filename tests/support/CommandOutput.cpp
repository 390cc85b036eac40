/*
 * Reads a shell command's merged output through a pipe until it ends, and only then has pclose
 * wait for the exit status.
 */
#include "support/CommandOutput.h"

#include <sys/wait.h>

#include <cstdio>

std::pair<int, std::string> RunCommand(const std::string& strCommand) {
    FILE* pipe = popen((strCommand + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, "cannot start: " + strCommand};
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

#pragma once

#include <string>
#include <vector>

// Runs quillmark-gen.exe in a process of its own, the arguments handed over as UTF-16, with
// standard input empty and standard output and error read through pipes, in this process's
// environment (a ReproducibleClock's SOURCE_DATE_EPOCH; the zone is the one Wine is given, UTC)
// and in strWorkDir, or this process's folder when it is empty.
struct GenExeResult {
    unsigned long nExitCode = 0;
    std::string strOut;
    std::string strErr;
};

GenExeResult RunGenExe(const std::vector<std::string>& args, const std::string& strWorkDir = "");

// Starts quillmark-gen.exe without a console or standard streams and ends it after nDelayMs
// as the task manager does (TerminateProcess), unless it has ended by then.
void RunGenExeTerminated(const std::vector<std::string>& args, int nDelayMs);

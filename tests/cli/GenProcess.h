#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

// Runs the real quillmark-gen binary in a child process, with the clock and time zone of the
// golden files (SOURCE_DATE_EPOCH 826034820, TZ UTC) unless the setup says otherwise.
struct GenSetup {
    std::string strStdin;                       // standard input, a pipe (never a terminal)
    std::string strWorkDir;                     // the child's current folder; empty: the test's
    rlim_t nFileSizeLimit = RLIM_INFINITY;      // RLIMIT_FSIZE; SIGXFSZ ends the process
    rlim_t nAddressSpaceLimit = RLIM_INFINITY;  // RLIMIT_AS: allocations past it fail
    bool bEnforcePermissions = false;           // no permission override even as root
    bool bErrorIntoOutput = false;              // standard error joins standard output, in order
    std::string strStdoutFile;                  // standard output on this file; empty: a pipe
};

struct GenResult {
    int nStatus = -1;  // the exit status; -1 when the child did not exit normally
    std::string strOut;
    std::string strErr;
};

GenResult RunGen(const std::vector<std::string>& args, const GenSetup& setup = {});

// Starts quillmark-gen with nothing on its standard streams and sends it nSignal after
// nDelayMicroseconds, or as soon as it is started for 0; returns its status as waitpid gives it.
// Its core dumps are off (SIGQUIT's default action makes one).
int RunGenSignalled(const std::vector<std::string>& args, int nDelayMicroseconds, int nSignal);

// Runs a shell command under the same setup: for probing what the setup allows.
GenResult RunShell(const std::string& strCommand, const GenSetup& setup);

// Runs quillmark-gen with a terminal as its standard input, output and error, types strInput
// into it, and returns the exit status and everything the terminal showed.
GenResult RunGenOnTerminal(const std::vector<std::string>& args, const std::string& strWorkDir,
                           const std::string& strInput);

#pragma once

#include <functional>

// Runs work in a child process that this process traces, counting the system calls of work
// that can change files (creating, opening, linking, renaming, removing, writing, cutting,
// changing modes, owners or attributes) and its last one, the exit. With nStopAt given, the
// child is stopped on entering the counted call number nStopAt (from 1; the calls before it
// are done, that one is not), sent nSignal and let go, so that the signal lands at an exact
// point of whatever work does to files. The child's core dumps are off (SIGQUIT's default
// action makes one).
struct SystemCallStop {
    int nCalls = 0;         // the counted calls the child entered, up to the stop
    bool bStopped = false;  // it reached nStopAt; otherwise work ended first
    int nStatus = 0;        // the child's status, as waitpid gives it
};

SystemCallStop RunTraced(const std::function<void()>& work, int nStopAt = 0, int nSignal = 0);

// Gives the signal its default action where it is ignored, as a shell has SIGINT and SIGQUIT
// ignored in what it starts in the background; a handler stays.
void StopIgnoring(int nSignal);

#pragma once

#include <functional>
#include <string>

// Runs stopped at random moments while they replace a pair, each followed by a further run,
// and what that finds.
struct PairTexts {
    std::string strH;
    std::string strCpp;
    bool operator==(const PairTexts&) const = default;
};

// What OUT.h and OUT.cpp hold.
PairTexts ReadPair(const std::string& strOut);

struct KilledPairsTally {
    int nOld = 0;    // the run was stopped before it replaced the pair, or was undone
    int nNew = 0;    // it replaced the pair, or the next run finished it
    int nMixed = 0;  // one file of each, or second names that differ
    int nStray = 0;  // runs after which a file of the program's own was left
};

// nRuns runs, in a folder of their own, that take the pair at OUT.h and OUT.cpp (holding
// texts[0] at first) from the texts it holds to the others, which differ in both files:
// stopRun(OUT, nTexts, nDelay) starts a run that writes texts[nTexts] and stops it after nDelay
// (drawn from 0 to nMaxDelay with a fixed seed, in the unit stopRun takes); nextRun(OUT) then runs
// the program again on the pair, changing nothing of its own (answering No). With bHardLinked both
// files have second names, so that they are rewritten in place. strKind names the runs in the tally
// printed.
KilledPairsTally StopRunsAtRandom(
    const std::function<void(const std::string& strOut, int nTexts, int nDelay)>& stopRun,
    const std::function<void(const std::string& strOut)>& nextRun, const PairTexts (&texts)[2],
    bool bHardLinked, int nRuns, int nMaxDelay, const std::string& strKind);

/*
 * Alternates a pair of files between two sets of texts, stopping each writing run at a random
 * moment and letting a further run follow. What the pair then holds is counted as old, new or
 * mixed, and decides which texts the next round tries to write. Leftover files are counted
 * separately, whatever the pair holds.
 */
#include "support/KilledPairs.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kSeed = 21;

void Write(const std::string& strOut, const PairTexts& texts) {
    WriteFileBytes(strOut + ".h", texts.strH);
    WriteFileBytes(strOut + ".cpp", texts.strCpp);
}

// Removes what was left, so that the next run starts from a clean folder; true when there was
// something.
bool RemoveLeftovers(const fs::path& folder) {
    bool bLeft = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Files whose names start with this prefix count as the program's own leftovers.
        if (entry.path().filename().string().starts_with(".qm")) {
            fs::remove(entry.path());
            bLeft = true;
        }
    }
    return bLeft;
}

}  // namespace

PairTexts ReadPair(const std::string& strOut) {
    return {ReadFileBytes(strOut + ".h"), ReadFileBytes(strOut + ".cpp")};
}

KilledPairsTally StopRunsAtRandom(
    const std::function<void(const std::string& strOut, int nTexts, int nDelay)>& stopRun,
    const std::function<void(const std::string& strOut)>& nextRun, const PairTexts (&texts)[2],
    bool bHardLinked, int nRuns, int nMaxDelay, const std::string& strKind) {
    TempDir work;
    const std::string strOut = work.File("Shape");
    Write(strOut, texts[0]);
    if (bHardLinked) {
        fs::create_hard_link(strOut + ".h", work.File("other.h"));
        fs::create_hard_link(strOut + ".cpp", work.File("other.cpp"));
    }
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> moment(0, nMaxDelay);
    int nHeld = 0;  // which texts the pair holds
    KilledPairsTally tally;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        // While the pair holds texts[0] the run writes texts[1]; once that has succeeded, the next
        // one writes texts[0]. A successful run is thus always visible as a change.
        stopRun(strOut, 1 - nHeld, moment(random));
        nextRun(strOut);
        const PairTexts now = ReadPair(strOut);
        const bool bLinksAgree =
            !bHardLinked || (ReadFileBytes(work.File("other.h")) == now.strH &&
                             ReadFileBytes(work.File("other.cpp")) == now.strCpp);
        // A pair with the right texts still counts as mixed if a second name no longer shows the
        // same bytes.
        if (now == texts[1 - nHeld] && bLinksAgree) {
            ++tally.nNew;
            nHeld = 1 - nHeld;
        } else if (now == texts[nHeld] && bLinksAgree) {
            ++tally.nOld;
        } else {
            ++tally.nMixed;
            // Puts back a known pair, since the next round is judged against texts[nHeld] and
            // would otherwise inherit this mixture.
            Write(strOut, texts[nHeld]);
        }
        if (RemoveLeftovers(work.path())) ++tally.nStray;
    }
    std::printf("%s: %d runs, %d left old, %d new, %d mixed, %d with files left\n", strKind.c_str(),
                nRuns, tally.nOld, tally.nNew, tally.nMixed, tally.nStray);
    return tally;
}

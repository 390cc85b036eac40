// quillmark-gen sent SIGKILL or SIGQUIT at random moments while it replaces a pair, plain or
// hard-linked (rewritten in place): after a further run (answered No), no pair is mixed and
// nothing of the program's own is left. The moments come from a fixed seed; QUILLMARK_KILLS
// sets how many runs there are of each signal and pair (50 by default), and each kind prints
// its tally.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GenProcess.h"
#include "support/KilledPairs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultKills = 50;
// Two runs whose pairs differ in both files, so that a mixed pair shows: the base class is
// only in the header.
const char* const kBases[] = {"CObject", "CWnd"};
const char* const kLineEnds[] = {"crlf", "lf"};

std::vector<std::string> Args(const std::string& strOut, int nRun) {
    return {"-y", "-c", "CShape", "-b", kBases[nRun], "--line-ends", kLineEnds[nRun], "-o", strOut};
}

int KillsOfEachKind() {
    const char* pszKills = std::getenv("QUILLMARK_KILLS");
    return pszKills ? std::atoi(pszKills) : kDefaultKills;
}

// The mean time of a whole run on the kind of pair the kills are for, in microseconds: the
// kills land anywhere within it. A hard-linked pair is rewritten in place, which takes longer.
int RunMicroseconds(const TempDir& dir, bool bHardLinked) {
    constexpr int kRuns = 5;
    const std::string strOut = dir.File(bHardLinked ? "Linked" : "Plain");
    RunGen(Args(strOut, 0));
    if (bHardLinked) {
        fs::create_hard_link(strOut + ".h", strOut + "Link.h");
        fs::create_hard_link(strOut + ".cpp", strOut + "Link.cpp");
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= kRuns; ++i) RunGen(Args(strOut, i % 2));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() /
                            kRuns);
}

}  // namespace

TEST(KilledRunsTest, TheNextRunFindsEveryPairWhole) {
    TempDir dir;
    PairTexts texts[2];
    for (int i = 0; i < 2; ++i) {
        fs::create_directory(dir.File(kBases[i]));
        const std::string strOut = dir.File(kBases[i]) + "/Shape";
        RunGen(Args(strOut, i));
        texts[i] = ReadPair(strOut);
    }
    ASSERT_NE(texts[0].strH, texts[1].strH);
    ASSERT_NE(texts[0].strCpp, texts[1].strCpp);
    for (const bool bHardLinked : {false, true}) {
        const int nMicroseconds = RunMicroseconds(dir, bHardLinked);
        for (const int nSignal : {SIGKILL, SIGQUIT}) {
            const std::string strKind = std::string(bHardLinked ? "hard-linked" : "plain") +
                                        " pair, signal " + std::to_string(nSignal);
            SCOPED_TRACE(strKind);
            const KilledPairsTally tally = StopRunsAtRandom(
                [&](const std::string& strOut, int nBase, int nDelay) {
                    RunGenSignalled(Args(strOut, nBase), nDelay, nSignal);
                },
                [&](const std::string& strOut) {
                    RunGen({"-n", "-c", "CShape", "-o", strOut});
                },
                texts, bHardLinked, KillsOfEachKind(), nMicroseconds, strKind);
            EXPECT_EQ(tally.nMixed, 0);
            EXPECT_EQ(tally.nStray, 0);
            EXPECT_GT(tally.nOld, 0) << "no signal came before the commit";
            EXPECT_GT(tally.nNew, 0) << "no signal came after the commit";
        }
    }
}

// quillmark-gen sent SIGKILL or SIGQUIT at random moments while it replaces a pair, plain or
// hard-linked (rewritten in place): once the next run has taken the folder, no pair is mixed
// and nothing of the program's own is left. The moments come from a fixed seed; QUILLMARK_KILLS
// sets how many runs there are of each signal and pair (50 by default), and each kind prints
// its tally.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "GenProcess.h"
#include "framework/core/FolderLock.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kSeed = 21;
constexpr int kDefaultKills = 50;
const char* const kBases[] = {"CObject", "CWnd"};  // two runs that write different pairs

struct PairTexts {
    std::string strH;
    std::string strCpp;
    bool operator==(const PairTexts&) const = default;
};

std::vector<std::string> Args(const std::string& strOut, int nBase) {
    return {"-y", "-c", "CShape", "-b", kBases[nBase], "-o", strOut};
}

PairTexts Read(const std::string& strOut) {
    return {ReadFileBytes(strOut + ".h"), ReadFileBytes(strOut + ".cpp")};
}

void Write(const std::string& strOut, const PairTexts& texts) {
    WriteFileBytes(strOut + ".h", texts.strH);
    WriteFileBytes(strOut + ".cpp", texts.strCpp);
}

int KillsOfEachKind() {
    const char* pszKills = std::getenv("QUILLMARK_KILLS");
    return pszKills ? std::atoi(pszKills) : kDefaultKills;
}

// The mean time of a whole run, in microseconds: the kills land anywhere within it.
int RunMicroseconds(const TempDir& dir) {
    constexpr int kRuns = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) RunGen(Args(dir.File("Shape"), i % 2));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() /
                            kRuns);
}

struct Tally {
    int nOld = 0;    // the run was stopped before it replaced the pair, or was undone
    int nNew = 0;    // it replaced the pair, or the next run finished it
    int nMixed = 0;  // one file of each, or second names that differ
    int nStray = 0;  // runs after which something of the program's own was left
};

}  // namespace

TEST(KilledRunsTest, TheNextRunFindsEveryPairWhole) {
    TempDir dir;
    for (int i = 0; i < 2; ++i) {
        fs::create_directory(dir.File(kBases[i]));
        RunGen(Args(dir.File(kBases[i]) + "/Shape", i));
    }
    const PairTexts texts[] = {Read(dir.File(kBases[0]) + "/Shape"),
                               Read(dir.File(kBases[1]) + "/Shape")};
    ASSERT_NE(texts[0], texts[1]);
    const int nMicroseconds = RunMicroseconds(dir);
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> moment(0, nMicroseconds);
    for (const bool bHardLinked : {false, true}) {
        for (const int nSignal : {SIGKILL, SIGQUIT}) {
            const std::string strKind = std::string(bHardLinked ? "hard-linked" : "plain") +
                                        " pair, signal " + std::to_string(nSignal);
            SCOPED_TRACE(strKind);
            TempDir work;
            const std::string strOut = work.File("Shape");
            Write(strOut, texts[0]);
            if (bHardLinked) {
                fs::create_hard_link(strOut + ".h", work.File("other.h"));
                fs::create_hard_link(strOut + ".cpp", work.File("other.cpp"));
            }
            const size_t nEntries = bHardLinked ? 4 : 2;
            int nCurrent = 0;  // which texts the pair holds
            Tally tally;
            for (int nKill = 0; nKill < KillsOfEachKind(); ++nKill) {
                RunGenSignalled(Args(strOut, 1 - nCurrent), moment(random), nSignal);
                { const FolderLock nextRun{CString(strOut + ".h")}; }
                const PairTexts now = Read(strOut);
                const bool bLinksAgree =
                    !bHardLinked || (ReadFileBytes(work.File("other.h")) == now.strH &&
                                     ReadFileBytes(work.File("other.cpp")) == now.strCpp);
                if (now == texts[1 - nCurrent] && bLinksAgree) {
                    ++tally.nNew;
                    nCurrent = 1 - nCurrent;
                } else if (now == texts[nCurrent] && bLinksAgree) {
                    ++tally.nOld;
                } else {
                    ++tally.nMixed;
                    Write(strOut, texts[nCurrent]);
                }
                if (EntriesIn(work.path()) != nEntries) {
                    ++tally.nStray;
                    for (const auto& entry : fs::directory_iterator(work.path())) {
                        if (entry.path().filename().string().starts_with(".qm")) {
                            fs::remove(entry.path());
                        }
                    }
                }
            }
            std::printf("%s: %d runs, %d left old, %d new, %d mixed, %d with files left\n",
                        strKind.c_str(), KillsOfEachKind(), tally.nOld, tally.nNew, tally.nMixed,
                        tally.nStray);
            EXPECT_EQ(tally.nMixed, 0);
            EXPECT_EQ(tally.nStray, 0);
            EXPECT_GT(tally.nOld, 0) << "no signal came before the commit";
            EXPECT_GT(tally.nNew, 0) << "no signal came after the commit";
        }
    }
}

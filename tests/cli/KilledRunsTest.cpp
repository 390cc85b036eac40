// quillmark-gen sent SIGKILL or SIGQUIT at random moments while it replaces a pair, plain or
// hard-linked (rewritten in place), or the pairs of many descriptions committed together:
// after a further run (answered No), no pair is mixed and nothing of the program's own is left. The
// moments come from a fixed seed; QUILLMARK_KILLS sets how many runs there are of each signal and
// pair (50 by default), and each kind prints its tally.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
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

// A batch's pairs: three classes, two in one folder and one in another, each written with
// either base (kBases), so that each pair has two texts.
class BatchPairs {
public:
    static constexpr int kPairs = 3;

    explicit BatchPairs(const TempDir& dir) {
        const std::string strFolders[] = {dir.File("near"), dir.File("near"), dir.File("far")};
        for (const std::string& strFolder : strFolders) fs::create_directories(strFolder);
        for (int i = 0; i < kPairs; ++i) {
            m_strOut[i] = strFolders[i] + "/Pair" + std::to_string(i);
            for (int nBase = 0; nBase < 2; ++nBase) {
                const std::string strPath =
                    dir.File("pair" + std::to_string(i) + "-" + std::to_string(nBase) + ".json");
                WriteFileBytes(strPath, R"({"spec": {"className": "CPair)" + std::to_string(i) +
                                            R"(", "baseClassName": ")" + kBases[nBase] +
                                            R"(", "fileName": ")" + m_strOut[i] + R"("}})");
                m_descriptions[nBase].push_back(strPath);
                RunGen({"-y", strPath});
                m_texts[i][nBase] = ReadPair(m_strOut[i]);
            }
            EXPECT_NE(m_texts[i][0], m_texts[i][1]);
        }
        m_folders = {strFolders[0], strFolders[2]};
    }

    // The batch that writes every pair with the base nBase, answering every question with
    // strAnswer.
    std::vector<std::string> Args(int nBase, const std::string& strAnswer) const {
        std::vector<std::string> args = {strAnswer};
        args.insert(args.end(), m_descriptions[nBase].begin(), m_descriptions[nBase].end());
        return args;
    }

    // Which base pair i's files hold both of; -1 when they are mixed.
    int HeldBy(int i) const {
        const PairTexts now = ReadPair(m_strOut[i]);
        for (int nBase = 0; nBase < 2; ++nBase) {
            if (now == m_texts[i][nBase]) return nBase;
        }
        return -1;
    }

    // Whether a file of the program's own is left in a folder; removes it.
    bool RemoveLeftovers() const {
        bool bLeft = false;
        for (const std::string& strFolder : m_folders) {
            for (const auto& entry : fs::directory_iterator(strFolder)) {
                if (entry.path().filename().string().starts_with(".qm")) {
                    fs::remove(entry.path());
                    bLeft = true;
                }
            }
        }
        return bLeft;
    }

private:
    std::string m_strOut[kPairs];
    PairTexts m_texts[kPairs][2];
    std::vector<std::string> m_descriptions[2];
    std::vector<std::string> m_folders;
};

}  // namespace

TEST(KilledRunsTest, TheNextRunFindsEveryPairOfABatchWhole) {
    TempDir dir;
    const BatchPairs pairs(dir);
    const auto start = std::chrono::steady_clock::now();
    RunGen(pairs.Args(0, "-y"));
    const int nMicroseconds =
        static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count());
    std::mt19937 random(24);
    std::uniform_int_distribution<int> moment(0, nMicroseconds);
    int nOld = 0;
    int nNew = 0;
    int nMixed = 0;
    int nStray = 0;
    int nHeld = 0;  // the base every pair was last written with
    for (int nRun = 0; nRun < KillsOfEachKind(); ++nRun) {
        RunGenSignalled(pairs.Args(1 - nHeld, "-y"), moment(random), SIGKILL);
        RunGen(pairs.Args(0, "-n"));
        int nNewPairs = 0;
        for (int i = 0; i < BatchPairs::kPairs; ++i) {
            const int nBase = pairs.HeldBy(i);
            nMixed += nBase < 0;
            nNewPairs += nBase == 1 - nHeld;
        }
        if (pairs.RemoveLeftovers()) ++nStray;
        // Each pair whole, old or new; the next run writes the other base over all of them.
        if (nNewPairs == BatchPairs::kPairs) {
            ++nNew;
            nHeld = 1 - nHeld;
        } else {
            ++nOld;
            RunGen(pairs.Args(nHeld, "-y"));
        }
    }
    std::printf(
        "batch of %d pairs, signal %d: %d runs, %d not wholly new, %d new, %d mixed pairs, "
        "%d with files left\n",
        BatchPairs::kPairs, SIGKILL, KillsOfEachKind(), nOld, nNew, nMixed, nStray);
    EXPECT_EQ(nMixed, 0);
    EXPECT_EQ(nStray, 0);
    EXPECT_GT(nOld, 0) << "no signal came before the commit";
    EXPECT_GT(nNew, 0) << "no signal came after the commit";
}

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

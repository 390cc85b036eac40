// The random-use test. QUILLMARK_MONKEY_SEED chooses the run (a fresh seed when unset or
// empty), QUILLMARK_MONKEY_ACTIONS its length (2000 when unset), QUILLMARK_MONKEY_TRACE=1
// prints every action. The seed is printed first, so that any failing run can be replayed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "MonkeyRun.h"

namespace {

constexpr long kDefaultActions = 2000;

// Unset and empty come back alike, so callers need one test only; a std::string may not be built
// from the null pointer that getenv returns for an unset name.
std::string Environment(const char* pszName) {
    const char* pszValue = std::getenv(pszName);
    return pszValue ? pszValue : "";
}

MonkeyRun::Settings SettingsFromEnvironment() {
    const std::string strSeed = Environment("QUILLMARK_MONKEY_SEED");
    const std::string strActions = Environment("QUILLMARK_MONKEY_ACTIONS");
    MonkeyRun::Settings settings{};
    // A fresh seed is one random_device value, an unsigned int, while a given seed may use all 64
    // bits. Text that does not begin with a number makes stoull or stol throw, so the test fails
    // before a run starts.
    settings.nSeed = strSeed.empty() ? std::random_device()() : std::stoull(strSeed);
    settings.nActions = strActions.empty() ? kDefaultActions : std::stol(strActions);
    settings.bTrace = Environment("QUILLMARK_MONKEY_TRACE") == "1";
    return settings;
}

}  // namespace

TEST(RandomUse, EveryInvariantHoldsAfterEveryAction) {
    const MonkeyRun::Settings settings = SettingsFromEnvironment();
    std::printf("Random use: seed %llu, %ld actions\n",
                static_cast<unsigned long long>(settings.nSeed), settings.nActions);
    // Without the flush the seed could sit in the buffer and be lost when the program under test
    // crashes the process.
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    MonkeyRun run(settings);
    const std::string strFailure = run.Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    const MonkeyRun::Figures figures = run.GetFigures();
    std::printf(
        "Random use: seed %llu, %ld actions in %.1f s: %d program starts, %d dialogs, %d "
        "messages, %d document saves, %d class pairs generated\n",
        static_cast<unsigned long long>(settings.nSeed), figures.nActions, elapsed.count(),
        figures.nStarts, figures.nDialogs, figures.nMessages, figures.nSavedDocuments,
        figures.nGeneratedPairs);
    EXPECT_TRUE(strFailure.empty()) << strFailure;
    // Tells a run that stopped short without reporting a failure from a complete one.
    EXPECT_EQ(figures.nActions, settings.nActions);
}

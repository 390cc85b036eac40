#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <span>

class QString;

// The random-use test's one source of chance. Every choice of a run comes from its seed, so a
// run replays exactly from the seed and the number of actions.
class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t nSeed) : m_engine(nSeed) {}

    // A number from 0 to nCount - 1. REQUIRES: nCount > 0.
    int Below(int nCount);
    // true once in nTimes, on average.
    bool OneIn(int nTimes) { return Below(nTimes) == 0; }
    // An index of weights, each chosen in proportion to its weight. REQUIRES: a weight > 0.
    int Weighted(std::span<const int> weights);

    // One of items (an array, a vector, a span). REQUIRES: items is not empty.
    template <class Range>
    const auto& Pick(const Range& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(std::size(items))))];
    }

    // What a user types or pastes: words that make names, numbers, printable ASCII,
    // characters of many scripts and beyond the basic plane, now and then control characters
    // and now and then a very long text. Never a path separator, so that every file the
    // program writes under a typed name stays in the current folder.
    QString Text();
    // A C++ identifier as users name classes, members and files: "CShape", "m_nCount2".
    QString Name();

private:
    QString Pieces(std::span<const char* const> pieces, int nCount);
    QString Printable(int nLength);
    QString LongText();

    std::mt19937_64 m_engine;  // the standard fixes its sequence for a seed
};

#pragma once

#include <cstdint>
#include <deque>
#include <string>

class QString;

// What the random-use run did last, for the report of a failure: the latest actions, each
// with its number. With tracing on, every action is also printed as it happens.
class ActionLog {
public:
    ActionLog(std::uint64_t nSeed, long nActions, bool bTrace);

    // Action number nAction begins: strWhat says what the user does.
    void Begin(long nAction, std::string strWhat);
    // A detail of the current action (an answer given, a file chosen).
    void Note(const std::string& strDetail);

    // A text as a log line shows it: its first nShown characters, quoted, and its length
    // when it is longer.
    static std::string Quote(const QString& strText, int nShown = 40);

    // The latest actions, oldest first, one a line, and how to replay the run.
    std::string Recent() const;
    std::string ReplayLine() const;

    // Installs the sanitizers' death callback, which prints Recent() when a sanitizer ends the
    // process. Only one log can be installed at a time.
    void InstallDeathReport();
    void RemoveDeathReport();

private:
    static constexpr size_t kKept = 40;

    std::uint64_t m_nSeed;
    long m_nActions;
    bool m_bTrace;
    std::deque<std::string> m_recent;
};

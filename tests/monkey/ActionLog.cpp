/*
 * Keeps the latest actions of a random-use run in a bounded queue and prints them when a sanitizer
 * ends the process. Begin opens a line and Note extends it, so the last line tells what was under
 * way. The sanitizer's callback takes no arguments and therefore reaches the log through a
 * file-wide pointer.
 */
#include "ActionLog.h"

#include <QString>
#include <cstdio>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
// Clang answers through __has_feature, while GCC defines __SANITIZE_ADDRESS__. The inner #if is
// nested because a compiler without __has_feature could not parse it.
#define QUILLMARK_HAS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUILLMARK_HAS_SANITIZER 1
#endif

#ifdef QUILLMARK_HAS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Not owned. RemoveDeathReport must run before the installed log is destroyed, or the callback
// would read a dead object.
const ActionLog* g_pDeathReport = nullptr;

[[maybe_unused]] void PrintDeathReport() {
    if (!g_pDeathReport) return;
    std::fprintf(stderr,
                 "\nThe random-use run ended in a sanitizer report. Its last actions:\n%s%s\n",
                 g_pDeathReport->Recent().c_str(), g_pDeathReport->ReplayLine().c_str());
}

}  // namespace

ActionLog::ActionLog(std::uint64_t nSeed, long nActions, bool bTrace)
    : m_nSeed(nSeed), m_nActions(nActions), m_bTrace(bTrace) {}

void ActionLog::Begin(long nAction, std::string strWhat) {
    std::string strLine = std::to_string(nAction) + ": " + std::move(strWhat);
    // Printed before the line is moved into the queue, which leaves strLine without its text.
    if (m_bTrace) std::fprintf(stderr, "%s\n", strLine.c_str());
    m_recent.push_back(std::move(strLine));
    if (m_recent.size() > kKept) m_recent.pop_front();
}

void ActionLog::Note(const std::string& strDetail) {
    if (m_bTrace) std::fprintf(stderr, "    %s\n", strDetail.c_str());
    if (!m_recent.empty()) m_recent.back() += "; " + strDetail;
}

std::string ActionLog::Quote(const QString& strText, int nShown) {
    // Cut before the escaping, so a line break counts as one character and its escape is never
    // split. A text of 45 characters shows its first 40, then "... (45 characters)".
    QString strShown = strText.left(nShown);
    strShown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    std::string strQuoted = "\"" + strShown.toStdString() + "\"";
    if (strText.size() > nShown)
        strQuoted += "... (" + std::to_string(strText.size()) + " characters)";
    return strQuoted;
}

std::string ActionLog::Recent() const {
    std::string strText;
    for (const std::string& strLine : m_recent) strText += "  " + strLine + "\n";
    return strText;
}

std::string ActionLog::ReplayLine() const {
    return "Replay: QUILLMARK_MONKEY_SEED=" + std::to_string(m_nSeed) +
           " QUILLMARK_MONKEY_ACTIONS=" + std::to_string(m_nActions) +
           " (tracing: QUILLMARK_MONKEY_TRACE=1)";
}

void ActionLog::InstallDeathReport() {
    g_pDeathReport = this;
#ifdef QUILLMARK_HAS_SANITIZER
    __sanitizer_set_death_callback(PrintDeathReport);
#endif
}

// The callback itself stays registered; with the pointer null it prints nothing.
void ActionLog::RemoveDeathReport() { g_pDeathReport = nullptr; }

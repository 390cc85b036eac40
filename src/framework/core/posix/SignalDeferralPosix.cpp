/*
 * Holds SIGINT, SIGTERM, SIGHUP and SIGQUIT back from the constructing thread while the object
 * lives, then restores the mask it had before, so deferrals may nest.
 */
#include <csignal>

#include "framework/core/SignalDeferral.h"

struct SignalDeferral::Saved {
    sigset_t mask;
};

SignalDeferral::SignalDeferral() : m_pSaved(std::make_unique<Saved>()) {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int nSignal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, nSignal);
    pthread_sigmask(SIG_BLOCK, &ending, &m_pSaved->mask);
}

SignalDeferral::~SignalDeferral() { pthread_sigmask(SIG_SETMASK, &m_pSaved->mask, nullptr); }

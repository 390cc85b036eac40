#pragma once

#include <memory>

// Holds back the signals that end a program from outside (interrupt, termination, hang-up, quit)
// for its lifetime and delivers them afterwards, so that the commit of two files is never cut
// between the two. One implementation per platform (posix/SignalDeferralPosix.cpp,
// windows/SignalDeferralWindows.cpp).
class SignalDeferral {
public:
    SignalDeferral();
    ~SignalDeferral();

    SignalDeferral(const SignalDeferral&) = delete;
    SignalDeferral& operator=(const SignalDeferral&) = delete;

private:
    struct Saved;  // the platform's signal state before
    std::unique_ptr<Saved> m_pSaved;
};

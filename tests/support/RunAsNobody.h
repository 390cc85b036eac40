#pragma once

#include <functional>
#include <optional>
#include <string>

// File permissions do not stop the superuser, so a test of what they forbid must not run as
// root. Such a test, finding itself root, returns RerunAsNobody(): the current test runs
// again in a child process as the unprivileged user nobody (uid and gid 65534), its output
// appearing with this test's, and its result becomes this test's. The test is skipped when
// the child cannot drop its privileges.
void RerunAsNobody();

// Runs act in a child process as the user nobody and gives back the text it returned, so that
// a test can prepare files as root and act on them as an ordinary user. nullopt when the child
// cannot drop its privileges or fails. act must not use test assertions: they would not reach
// the test.
std::optional<std::string> ResultAsNobody(const std::function<std::string()>& act);

// Runs act in a child process as this user and gives back the text it returned; nullopt when
// the child failed or did not end within nLimitMs (it is then killed), so that a test of
// something that must not wait for ever fails instead of hanging.
std::optional<std::string> ResultWithin(int nLimitMs, const std::function<std::string()>& act);

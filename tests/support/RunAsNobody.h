#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// File permissions do not stop the superuser, so a test of what they forbid must not run as
// root. Such a test, finding itself root, returns RerunAsNobody(): the current test runs
// again in a child process as the unprivileged user nobody (uid and gid 65534), its output
// appearing with this test's, and its result becomes this test's.
//
// The checkout may lie where nobody cannot enter (a clone in root's home), so the files of it
// that the test reads are named in inputs: they are copied to a temporary folder that nobody
// can read, and the rerun reads the copies through InputPath. The rerun is skipped, with the
// reason, when the child cannot drop its privileges, cannot read the copies or cannot write in
// the temporary folder.
void RerunAsNobody(const std::vector<std::string>& inputs = {});

// Where the test reads one of the inputs it gave RerunAsNobody: in the rerun, the copy of
// strPath; otherwise strPath itself.
std::string InputPath(const std::string& strPath);

// Runs act in a child process as the user nobody and gives back the text it returned, so that
// a test can prepare files as root and act on them as an ordinary user. nullopt when the child
// cannot drop its privileges or fails. act must not use test assertions: they would not reach
// the test.
std::optional<std::string> ResultAsNobody(const std::function<std::string()>& act);

// Runs act in a child process as this user and gives back the text it returned; nullopt when
// the child failed or did not end within nLimitMs (it is then killed), so that a test of
// something that must not wait for ever fails instead of hanging.
std::optional<std::string> ResultWithin(int nLimitMs, const std::function<std::string()>& act);

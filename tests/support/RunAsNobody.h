#pragma once

// File permissions do not stop the superuser, so a test of what they forbid must not run as
// root. Such a test, finding itself root, returns RerunAsNobody(): the current test runs
// again in a child process as the unprivileged user nobody (uid and gid 65534), its output
// appearing with this test's, and its result becomes this test's. The test is skipped when
// the child cannot drop its privileges.
void RerunAsNobody();

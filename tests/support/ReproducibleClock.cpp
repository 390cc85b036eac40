#include "support/ReproducibleClock.h"

#include "support/ScopedEnv.h"

// On Windows the program's zone is the system's, not TZ: UTC under the tests' Wine.
ReproducibleClock::ReproducibleClock() {
    SetEnvironment("SOURCE_DATE_EPOCH", "826034820");
    SetEnvironment("TZ", "UTC");
}

ReproducibleClock::~ReproducibleClock() {
    SetEnvironment("SOURCE_DATE_EPOCH", nullptr);
    SetEnvironment("TZ", nullptr);
}

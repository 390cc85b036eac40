#include "support/ReproducibleClock.h"

#include <cstdlib>

ReproducibleClock::ReproducibleClock() {
    setenv("SOURCE_DATE_EPOCH", "826034820", 1);
    setenv("TZ", "UTC", 1);
}

ReproducibleClock::~ReproducibleClock() {
    unsetenv("SOURCE_DATE_EPOCH");
    unsetenv("TZ");
}

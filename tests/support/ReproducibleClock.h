#pragma once

// Sets the clock and time zone of the golden files (SOURCE_DATE_EPOCH 826034820, TZ UTC:
// 05/03/1996 14:07) for its lifetime.
class ReproducibleClock {
public:
    ReproducibleClock();
    ~ReproducibleClock();
    ReproducibleClock(const ReproducibleClock&) = delete;
    ReproducibleClock& operator=(const ReproducibleClock&) = delete;
};

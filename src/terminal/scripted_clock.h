#pragma once
// A clock that only moves when told: the headless terminal's waits and the
// program's own sleeps advance it, so tests of timed behaviour never wait.
#include <cstdint>

#include "host/clock.h"

namespace term {

class ScriptedClock : public host::Clock {
public:
    // Starts at 1993-01-01 00:00:00.00 unless given another local time.
    ScriptedClock();
    explicit ScriptedClock(const host::LocalTime& start);

    int64_t monotonicMs() override { return elapsedMs_; }
    // The start time plus the time elapsed, with the weekday worked out from the date.
    host::LocalTime now() override;
    void sleepMs(int ms) override { advance(ms); }

    void advance(int64_t ms) {
        if (ms > 0) elapsedMs_ += ms;
    }
    // Sets the local date and time from this moment on; monotonic time is not affected.
    void setNow(const host::LocalTime& time);

private:
    int64_t elapsedMs_ = 0;
    int64_t baseMs_ = 0;  // local time at elapsed 0, in ms since 1970-01-01
};

}  // namespace term

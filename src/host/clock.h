#pragma once
// One clock for dates, times and waits; tests install their own.
#include <cstdint>

namespace host {

struct LocalTime {
    int year = 1993, month = 1, day = 1;  // month 1-12
    int hour = 0, minute = 0, second = 0;
    int hundredths = 0;
    int weekday = 0;  // 0 = Sunday
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t monotonicMs() = 0;
    virtual LocalTime now() = 0;
    virtual void sleepMs(int ms) = 0;
};

// The clock everything uses; the system clock unless a test set another.
Clock& clock();
// Installs a clock (nullptr = the system clock again); the caller keeps ownership.
void setClock(Clock* replacement);
// Milliseconds until just after the clock's next whole second: now() has only hundredths,
// and the margin makes sure the second has turned when a caller looks.
int msUntilNextSecond();

}  // namespace host

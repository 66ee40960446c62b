/*
 * Gives the program its time through one replaceable clock, kept in the program state along with
 * the system clock it falls back on. Waits can be measured on the steady clock, which changes to
 * the system time do not move; dates come from the system clock in local time.
 */
#include "host/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "host/program_state.h"

namespace host {
namespace {

class SystemClock : public Clock {
public:
    int64_t monotonicMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    LocalTime now() override {
        using namespace std::chrono;
        auto t = system_clock::now();
        std::time_t secs = system_clock::to_time_t(t);
        std::tm tm{};
        localtime_r(&secs, &tm);
        // Only the part below a second is kept, then cut to hundredths: 987 ms gives 98.
        auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000;
        return LocalTime{tm.tm_year + 1900,         tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                         static_cast<int>(ms / 10), tm.tm_wday};
    }
    void sleepMs(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

// A test's clock in place of the system's, for this run.
struct ClockChoice {
    SystemClock system;
    Clock* current = &system;
};

ClockChoice& choice() { return programState().part<ClockChoice>(); }

}  // namespace

Clock& clock() { return *choice().current; }
void setClock(Clock* replacement) {
    ClockChoice& c = choice();
    c.current = replacement ? replacement : &c.system;
}

// At 37 hundredths this is 1000 - 370 + 10 = 640 ms; the result runs from 20 to 1010.
int msUntilNextSecond() { return 1000 - clock().now().hundredths * 10 + 10; }

}  // namespace host

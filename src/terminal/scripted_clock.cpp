/*
 * The clock keeps one elapsed count and a base, and their sum is the local time in ms. Setting the
 * time changes only the base, and now() splits the sum back into date and time of day.
 */
#include "terminal/scripted_clock.h"

namespace term {
namespace {

constexpr int64_t msPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls last. 1970-03-01 gives era 4, yoe 370, doy 0 and the result 59.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Taking out the leap days first makes 365 divide evenly. The last term matters only on the
    // era's final day: 146096 gives 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int64_t toMs(const host::LocalTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * msPerDay +
           ((t.hour * 60 + t.minute) * 60 + t.second) * int64_t{1000} + t.hundredths * 10;
}

}  // namespace

ScriptedClock::ScriptedClock() : ScriptedClock(host::LocalTime{}) {}

ScriptedClock::ScriptedClock(const host::LocalTime& start) { setNow(start); }

void ScriptedClock::setNow(const host::LocalTime& time) { baseMs_ = toMs(time) - elapsedMs_; }

host::LocalTime ScriptedClock::now() {
    const int64_t ms = baseMs_ + elapsedMs_;
    int64_t days = ms / msPerDay;
    int64_t inDay = ms % msPerDay;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 ms becomes day -1 at
    // 23:59:59.99.
    if (inDay < 0) {
        inDay += msPerDay;
        --days;
    }
    host::LocalTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(inDay / 3600000);
    t.minute = static_cast<int>(inDay / 60000 % 60);
    t.second = static_cast<int>(inDay / 1000 % 60);
    t.hundredths = static_cast<int>(inDay % 1000 / 10);
    // 1970-01-01 was a Thursday.
    t.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);
    return t;
}

}  // namespace term

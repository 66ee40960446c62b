/*
 * Computes weekdays and month lengths and supplies the month names for the calendar.
 */
#include "accessories/calendar_date.h"

#include <array>

#include "text/cp437_literal.h"

namespace accessories {

using namespace cp437::literals;

int dayOfWeek(int day, int month, int year) {
    // The year is counted from March, so that a leap day falls at its end. 1 January 2000 becomes
    // month 11 of 1999; the sum below is then 118, and 118 % 7 = 6, a Saturday.
    if (month < 3) {
        month += 10;
        year -= 1;
    } else {
        month -= 2;
    }
    int century = year / 100, y = year % 100;
    int w = ((26 * month - 2) / 10 + day + y + y / 4 + century / 4 - 2 * century) % 7;
    // % keeps the sign of a negative sum.
    return w < 0 ? w + 7 : w;
}

int daysInMonth(int month, int year) {
    static constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int n = lengths[static_cast<size_t>((month - 1) % 12)];
    return (month == 2 && year % 4 == 0) ? n + 1 : n;
}

const std::string& monthName(int month) {
    static const std::array<std::string, 12> names{
        "Januar    ", "Februar   ", std::string("März      "_cp),
        "April     ", "Mai       ", "Juni      ",
        "Juli      ", "August    ", "September ",
        "Oktober   ", "November  ", "Dezember  ",
    };
    return names[static_cast<size_t>((month - 1) % 12)];
}

}  // namespace accessories

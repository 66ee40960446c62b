#pragma once
// Date arithmetic of the month calendar. February has 29 days in every year divisible by
// 4: the calendar knows no century rule.
#include <string>

namespace accessories {

// 0 = Sunday ... 6 = Saturday.
int dayOfWeek(int day, int month, int year);
int daysInMonth(int month, int year);
// German month name padded with blanks to 10 characters (CP437); month 1-12.
const std::string& monthName(int month);

}  // namespace accessories

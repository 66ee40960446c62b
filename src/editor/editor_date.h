#pragma once
// The texts the editor inserts for the date and the weekday.
#include <string>

#include "host/clock.h"

namespace editor {

// Day, month and year as "%2d.%2d.%4d " (5 March 1994: " 5. 3.1994 ").
std::string formatEditorDate(const host::LocalTime& date);
// The German name of a day of the week, 0 = Sunday; Saturday is "Sonnabend".
std::string weekdayName(int dayOfWeek);

}  // namespace editor

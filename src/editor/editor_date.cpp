/*
 * Formats a date with padded numbers and looks up German weekday names in a table.
 */
#include "editor/editor_date.h"

#include <array>
#include <cstdio>

namespace editor {

namespace {
constexpr std::array<const char*, 7> weekdayNames{"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                  "Donnerstag", "Freitag", "Sonnabend"};
}

std::string formatEditorDate(const host::LocalTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%2d.%2d.%4d ", date.day, date.month, date.year);
    return text;
}

// The double remainder keeps the index within 0 to 6: -1 gives 6, "Sonnabend", and 8 gives 1,
// "Montag".
std::string weekdayName(int dayOfWeek) { return weekdayNames[static_cast<size_t>(((dayOfWeek % 7) + 7) % 7)]; }

}  // namespace editor

/*
 * Sends layout lines to a print job item by item: fixed text, a value looked up by index and
 * padded on the left, or printer commands.
 */
#include "printer/layout_line.h"

#include <cassert>
#include <cstdio>

namespace printer {

std::string alignRight(std::string_view value, size_t width) {
    std::string out;
    // Compared first, as the unsigned subtraction would wrap for a longer value; such a value is
    // appended uncut.
    if (value.size() < width) out.assign(width - value.size(), ' ');
    out += value;
    return out;
}

std::string formatPrintDate(const host::LocalTime& date) {
    char buffer[32];
    // Day and month are padded with a blank: day 5 of month 3 starts " 5. 3.".
    std::snprintf(buffer, sizeof buffer, "%2d.%2d.%04d", date.day, date.month, date.year);
    return buffer;
}

std::string todaysPrintDate() { return formatPrintDate(host::clock().now()); }

void printLine(PrintJob& job, LayoutLine line, LayoutValues values) {
    for (const LayoutItem& item : line) {
        switch (item.kind) {
        case LayoutItem::Kind::text: printText(job, item.text); break;
        case LayoutItem::Kind::value:
            assert(item.value < values.size() && "a layout value past the values handed over");
            // With assertions compiled out, a missing value prints item.width blanks, so the
            // columns after it keep their place.
            printText(job, alignRight(item.value < values.size() ? values[item.value] : std::string(), item.width));
            break;
        case LayoutItem::Kind::commands:
            // An empty list means that the item carries the single op.
            if (item.ops.empty())
                send(job, item.op);
            else
                send(job, item.ops);
            break;
        }
    }
    // Also sent for empty and command-only lines, so these take up a row too.
    printText(job, "\r\n");
}

void printLines(PrintJob& job, std::span<const LayoutLine> lines, LayoutValues values) {
    for (LayoutLine line : lines) printLine(job, line, values);
}

}  // namespace printer

/*
 * Shows the time of day in one row. update reads the clock and, when the second differs enough,
 * stores the new time and text and redraws. draw paints only that stored text and never reads the
 * clock itself.
 */
#include "accessories/clock_view.h"

#include <cstdio>
#include <cstdlib>

#include "ui/draw_buffer.h"

namespace accessories {

namespace {
// Far above any real second: the first difference is at least 65000, more than refreshSeconds can
// hold.
constexpr int unsetField = 0xFFFF;
}

ClockView::ClockView(const ui::Rect& bounds) : ui::View(bounds) {
    lastTime.year = lastTime.month = lastTime.day = unsetField;
    lastTime.hour = lastTime.minute = lastTime.second = unsetField;
}

std::string formatClockTime(int hour, int minute, int second) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour % 100, minute % 100, second % 100);
    return text;
}

void ClockView::update() {
    const host::LocalTime now = host::clock().now();
    // From 59 to 0 the difference is 59: the second is compared, not the time gone by.
    if (std::abs(now.second - lastTime.second) < refreshSeconds) return;
    lastTime.hour = now.hour;
    lastTime.minute = now.minute;
    lastTime.second = now.second;
    timeText = formatClockTime(now.hour, now.minute, now.second);
    drawView();
}

void ClockView::draw() {
    const uint8_t attr = mapColor(gadgetColor);
    ui::DrawBuffer b(width());
    b.moveChar(0, ' ', attr, width());
    b.moveStr(0, timeText, attr);
    writeLine(0, 0, width(), 1, b);
}

}  // namespace accessories

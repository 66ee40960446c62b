/*
 * Draws one month as a table of weeks and changes the month by mouse or keyboard. The shown year
 * and month are the state that draw works from; the handlers change them and redraw. Today's date
 * is read once, at construction, and serves only to highlight its day.
 */
#include "accessories/calendar_view.h"

#include <cstdio>
#include <string>

#include "accessories/calendar_date.h"
#include "host/clock.h"
#include "terminal/key_codes.h"

namespace accessories {

namespace {

constexpr uint8_t normalColor = 6, highlightColor = 7;  // the window's entries
constexpr int weekRows = 6, firstWeekRow = 2, cellWidth = 3;
const std::string weekdayHeader = "So Mo Di Mi Do Fr Sa";

std::string headerLine(int month, int year) {
    char yearText[16];
    std::snprintf(yearText, sizeof yearText, "%4d", year);
    // The name takes 10 columns and the year 4, which puts the arrows at columns 15 and 18.
    // nextColumn and previousColumn must match this layout.
    return monthName(month) + yearText + " \x1e  \x1f";
}

}  // namespace

CalendarView::CalendarView(const ui::Rect& bounds) : View(bounds) {
    setOptions(ui::ofSelectable, true);
    eventMask |= ui::evMouseAuto;
    host::LocalTime now = host::clock().now();
    today = {now.year, now.month, now.day};
    year = now.year;
    month = now.month;
}

void CalendarView::nextMonth() {
    if (++month > 12) {
        month = 1;
        ++year;
    }
}

void CalendarView::previousMonth() {
    if (--month < 1) {
        month = 12;
        --year;
    }
}

void CalendarView::draw() {
    uint8_t normal = mapColor(normalColor), highlight = mapColor(highlightColor);
    ui::DrawBuffer b(width());
    // Writes the buffer as row y and blanks it, so that no text carries over into the next row.
    auto line = [&](int y) {
        writeLine(0, y, width(), 1, b);
        b.moveChar(0, ' ', normal, width());
    };
    b.moveChar(0, ' ', normal, width());
    b.moveStr(0, headerLine(month, year), normal);
    line(0);
    b.moveStr(0, weekdayHeader, normal);
    line(1);

    int days = daysInMonth(month, year);
    // The day number of the top left cell, 0 or less when the month starts after Sunday: with the
    // 1st on a Wednesday it is -2, leaving three cells empty.
    int d = 1 - dayOfWeek(1, month, year);
    bool todaysMonth = year == today.year && month == today.month;
    // Six rows hold the longest case, 6 empty cells and 31 days. Unused rows are written as well,
    // to wipe the month shown before.
    for (int row = 0; row < weekRows; ++row) {
        for (int j = 0; j < 7; ++j, ++d) {
            if (d < 1 || d > days) continue;
            char cell[16];
            std::snprintf(cell, sizeof cell, "%2d", d);
            b.moveStr(cellWidth * j, cell, todaysMonth && d == today.day ? highlight : normal);
        }
        line(firstWeekRow + row);
    }
}

void CalendarView::handleEvent(ui::Event& event) {
    View::handleEvent(event);
    if (!(state() & ui::sfSelected)) return;
    if (event.what == ui::evMouseDown || event.what == ui::evMouseAuto) {
        ui::Point p = makeLocal(event.mouse.where);
        if (p.y == 0 && p.x == nextColumn)
            nextMonth();
        else if (p.y == 0 && p.x == previousColumn)
            previousMonth();
        drawView();
    } else if (event.what == ui::evKeyDown) {
        uint16_t key = event.keyDown.keyCode;
        if (event.keyDown.charCode == '+' || key == term::kbDown)
            nextMonth();
        else if (event.keyDown.charCode == '-' || key == term::kbUp)
            previousMonth();
        drawView();
    }
}

}  // namespace accessories

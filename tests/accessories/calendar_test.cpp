// The month calendar: month lengths without the century rule, weekdays, the drawn month,
// paging by keys and by the arrows (held down too), today's mark.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "accessories/calendar_date.h"
#include "accessories/calendar_window.h"
#include "accessory_app.h"
#include "text/cp437_literal.h"

using namespace accessories;

namespace {

using namespace cp437::literals;

// 1900 and 2100 divide by 100 but not by 400, so the Gregorian calendar gives their February 28
// days. The expected 29 holds daysInMonth to the plain every-fourth-year rule, while 2000 is a
// leap year under both rules and cannot tell them apart.
TEST(CalendarDates, MonthLengthsKnowNoCenturyRule) {
    struct Case {
        int month, year, days;
    };
    for (Case c : {Case{2, 2000, 29}, Case{2, 2100, 29}, Case{2, 1900, 29}, Case{2, 1999, 28}, Case{2, 1996, 29},
                   Case{1, 1994, 31}, Case{4, 2023, 30}, Case{11, 2023, 30}, Case{12, 2023, 31}, Case{7, 2023, 31}})
        EXPECT_EQ(daysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

// The fixed width puts the year at column 10 of the header whatever the month. "September" has
// nine letters and still keeps one blank before the year, and the _cp literal makes the ä of
// "März" one byte, so it counts as one column.
TEST(CalendarDates, MonthNamesArePaddedToTenColumns) {
    EXPECT_EQ(monthName(1), "Januar    ");
    EXPECT_EQ(monthName(3), "März      "_cp);
    EXPECT_EQ(monthName(9), "September ");
    EXPECT_EQ(monthName(12), "Dezember  ");
}

// Arguments run day, month, year, and the result counts from 0 for Sunday to 6 for Saturday, which
// is also the column order of the drawn month. 29 February and 1 March 2000 must come out as
// neighbours, 2 and 3, so the leap day is counted before March begins.
TEST(CalendarDates, KnownWeekdays) {
    EXPECT_EQ(dayOfWeek(1, 1, 1994), 6);    // Saturday
    EXPECT_EQ(dayOfWeek(29, 2, 2000), 2);   // Tuesday
    EXPECT_EQ(dayOfWeek(1, 3, 2000), 3);    // Wednesday
    EXPECT_EQ(dayOfWeek(24, 12, 2023), 0);  // Sunday
    EXPECT_EQ(dayOfWeek(1, 1, 2000), 6);    // the year before counts for January
}

// ncal's first week row: day 1 stands right-aligned in the cell of its weekday.
int ncalFirstWeekday(int month, int year) {
    char cmd[96];
    // The C locale fixes the language and the week's start, and -h turns off the highlighting of
    // today, whose control codes would shift the columns read below.
    std::snprintf(cmd, sizeof cmd, "LC_ALL=C ncal -h -b %d %d 2>/dev/null", month, year);
    FILE* p = popen(cmd, "r");
    if (!p) return -1;
    std::vector<std::string> lines;
    char buf[128];
    while (fgets(buf, sizeof buf, p)) lines.emplace_back(buf);
    pclose(p);
    // Title, day names and first week are needed; with fewer lines ncal failed, and -1 stands for
    // no weekday.
    if (lines.size() < 3) return -1;
    // The first '1' in the week row is day 1 itself, since the two-digit days come later. Cells
    // are three columns wide with the digit in the second, so a Saturday start finds it at column
    // 19, and 19 / 3 = 6.
    size_t one = lines[2].find('1');
    return one == std::string::npos ? -1 : static_cast<int>(one / 3);
}

TEST(CalendarDates, FirstWeekdayOfEveryMonthAgreesWithNcal) {
    if (std::system("command -v ncal >/dev/null 2>&1") != 0) GTEST_SKIP() << "ncal is not installed";
    // The only century year in this range is 2000, a leap year for ncal as well, so the missing
    // century rule cannot cause a mismatch here. ASSERT ends the test at the first differing month
    // instead of reporting up to 492 of them.
    for (int year = 1990; year <= 2030; ++year)
        for (int month = 1; month <= 12; ++month)
            ASSERT_EQ(dayOfWeek(1, month, year), ncalFirstWeekday(month, year)) << month << "/" << year;
}

// ---- the window on a desktop ----

// The window lies at (1,1) of the desktop (screen row 2); its view one cell further in.
constexpr int viewX = 2, viewY = 3;
// Month name and year fill columns 0 to 13 of the header "Januar    1994 ▲  ▼ ", which leaves ▲ at
// 15 and ▼ at 18. ▲ leads to the next month and ▼ to the previous one.
constexpr int nextArrowX = viewX + 15, previousArrowX = viewX + 18;
constexpr uint8_t normalAttr = 0x30, todayAttr = 0x3E;  // cyan window text and selected text

class CalendarTest : public acctest::AccessoryFixture {
protected:
    // The clock is set at once while the key is only queued in the script, so the window already
    // finds this date when runScript opens it.
    void openAt(int year, int month, int day) {
        terminal.clock().setNow(host::LocalTime{year, month, day, 10, 0, 0});
        script().key(term::kbAltF5);
    }
    // Seven day cells of two digits with a blank between them make 20 columns.
    std::string viewRow(int r) { return cells(viewX, viewY + r, 20); }
    // Null when the desktop's current window is not a calendar.
    CalendarView* view() {
        auto* w = dynamic_cast<CalendarWindow*>(app->desktop()->current());
        return w ? w->view() : nullptr;
    }
    // Jumps to a month by writing the view's fields, which spares paging there key by key;
    // drawView then brings the new month to the screen. A calendar must be the current window, as
    // view() gives null otherwise.
    void show(int year, int month) {
        view()->year = year;
        view()->month = month;
        view()->drawView();
    }
    // Counts screen cells, not days: a marked two-digit day adds 2.
    int highlightedCells() {
        int n = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 20; ++x) n += attr(viewX + x, viewY + y) == todayAttr;
        return n;
    }
};

// The month starts on a Saturday, so six empty cells and 31 days need 37 cells, two more than five
// weeks hold. With the header and the day names that fills all eight rows of the view.
TEST_F(CalendarTest, January1994FillsSixWeekRows) {
    openAt(1994, 1, 15);
    script().call([&] {
        EXPECT_NE(row(2).find(" Kalender "), std::string::npos);
        const std::string expected[] = {
            "Januar    1994 ▲  ▼ "_cp.data(), "So Mo Di Mi Do Fr Sa", "                   1", " 2  3  4  5  6  7  8",
            " 9 10 11 12 13 14 15",           "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30 31               ",
        };
        for (int r = 0; r < 8; ++r) EXPECT_EQ(viewRow(r), expected[static_cast<size_t>(r)]) << "row " << r;
    });
    runScript();
}

TEST_F(CalendarTest, FebruaryHas29DaysInEveryFourthYear) {
    struct Case {
        int year;
        std::string header, fifthWeek, sixthWeek;
    };
    const std::vector<Case> cases = {
        {2000, "Februar   2000", "27 28 29            ", std::string(20, ' ')},
        {2100, "Februar   2100", "28 29               ", std::string(20, ' ')},
        {1999, "Februar   1999", "28                  ", std::string(20, ' ')},
    };
    // January 1994 has "30 31" in the sixth week row, so the blank sixth row expected below also
    // shows that drawing a shorter month wipes what the longer one left.
    openAt(1994, 1, 15);
    for (const Case& c : cases)
        script().call([&, c] {
            // This runs inside runScript, after the loop has ended, which is why the case is
            // captured by copy.
            show(c.year, 2);
            EXPECT_EQ(viewRow(0).substr(0, 14), c.header);
            EXPECT_EQ(viewRow(6), c.fifthWeek) << c.year;
            EXPECT_EQ(viewRow(7), c.sixthWeek) << c.year;
        });
    runScript();
}

// Down and "+" go forward, Up and "-" go back. From February 2024 three "-" pass January and
// December to reach November 2023, so the year must change in both directions.
TEST_F(CalendarTest, KeysStepAcrossYearEnds) {
    openAt(2023, 12, 24);
    script().typeText("+").call([&] { EXPECT_EQ(viewRow(0).substr(0, 14), "Januar    2024"); });
    script().key(term::kbUp).call([&] { EXPECT_EQ(viewRow(0).substr(0, 14), "Dezember  2023"); });
    script().key(term::kbDown).key(term::kbDown).call([&] { EXPECT_EQ(viewRow(0).substr(0, 14), "Februar   2024"); });
    script().typeText("---").call([&] { EXPECT_EQ(viewRow(0).substr(0, 14), "November  2023"); });
    runScript();
}

TEST_F(CalendarTest, ArrowsPageByClickAndRepeatWhileHeld) {
    openAt(2023, 12, 24);
    script().mouseClick(nextArrowX, viewY).call([&] { EXPECT_EQ(viewRow(0).substr(0, 14), "Januar    2024"); });
    script().mouseClick(previousArrowX, viewY).mouseClick(previousArrowX, viewY).call([&] {
        // December 2023, one month forward and two back.
        EXPECT_EQ(viewRow(0).substr(0, 14), "November  2023");
    });
    // held: the down and three repeats step four months
    script()
        .mouseDown(nextArrowX, viewY)
        .mouseAuto(nextArrowX, viewY)
        .mouseAuto(nextArrowX, viewY)
        .mouseAuto(nextArrowX, viewY)
        .mouseUp(nextArrowX, viewY)
        .call([&] { EXPECT_EQ(viewRow(0).substr(0, 14), "März      2024"_cp); });
    // beside the arrows nothing moves
    script().mouseClick(nextArrowX + 1, viewY).mouseClick(viewX + 5, viewY + 4).call([&] {
        // Column 16 is the blank just right of ▲ and the other click hits the day rows, so only
        // the arrow's own cell may page.
        EXPECT_EQ(viewRow(0).substr(0, 14), "März      2024"_cp);
    });
    runScript();
}

TEST_F(CalendarTest, TodayIsHighlightedOnlyInItsOwnMonth) {
    openAt(1994, 1, 15);
    // the 15th is the Saturday of the third week row
    script().call([&] {
        // The week rows start at view row 2, so the third is row 4; Saturday is cell 6 and starts
        // at column 6 * 3 = 18. The 14th, one cell to the left, starts at 15.
        EXPECT_EQ(viewRow(4).substr(18, 2), "15");
        EXPECT_EQ(attr(viewX + 18, viewY + 4), todayAttr);
        EXPECT_EQ(attr(viewX + 19, viewY + 4), todayAttr);
        EXPECT_EQ(highlightedCells(), 2);
        EXPECT_EQ(attr(viewX + 15, viewY + 4), normalAttr);  // the 14th
        EXPECT_EQ(attr(viewX, viewY), normalAttr);
    });
    // the same day one year later, and the next month of the same year
    script().call([&] { show(1995, 1); }).call([&] { EXPECT_EQ(highlightedCells(), 0); });
    // Both other months have a 15th too, so the day alone must not bring the mark; year and month
    // have to match as well.
    script().call([&] { show(1994, 2); }).call([&] { EXPECT_EQ(highlightedCells(), 0); });
    script().call([&] { show(1994, 1); }).call([&] { EXPECT_EQ(highlightedCells(), 2); });
    runScript();
}

TEST_F(CalendarTest, EachCalendarPagesOnItsOwnAndF9ClosesTheActiveOne) {
    openAt(2023, 12, 24);
    script().typeText("+").key(term::kbAltF5).call([&] {
        // The second calendar opens at the clock's month, not at the January the first one was
        // paged to. Closing it uncovers the first, still at January 2024.
        EXPECT_EQ(windowCount(), 2);
        EXPECT_EQ(viewRow(0).substr(0, 14), "Dezember  2023");
    });
    script().key(term::kbF9).call([&] {
        EXPECT_EQ(windowCount(), 1);
        EXPECT_EQ(viewRow(0).substr(0, 14), "Januar    2024");
    });
    script().key(term::kbF9).call([&] { EXPECT_EQ(windowCount(), 0); });
    runScript();
}

}  // namespace

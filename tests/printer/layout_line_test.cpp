/*
 * Checks how layout lines become printer bytes: first the padding and date helpers, then whole
 * lines built from commands, fixed text and numbered values. A line's items refer to values by
 * index, and the caller hands over the array to fill them from. The line tests compare the
 * captured bytes, so the position of each command counts as well as the text.
 */
#include "printer/layout_line.h"

#include <gtest/gtest.h>

#include "printer_capture.h"
#include "terminal/scripted_clock.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using printertest::cp437;
using Layout = printertest::PrinterCapture;

TEST(LayoutNotation, FieldsAreRightAlignedAndLongerOnesPush) {
    struct Case {
        const char* value;
        size_t width;
        const char* printed;
    };
    // Width is a minimum: eight characters in width 7 come back whole. Blanks in the value count,
    // so " a " in width 4 gains one in front and keeps the one behind.
    const Case cases[] = {
        {"ZAK", 8, "     ZAK"}, {"12345678", 8, "12345678"}, {"12345678", 7, "12345678"},
        {"", 3, "   "},         {"Text", 0, "Text"},         {" a ", 4, "  a "},
    };
    for (const Case& c : cases) EXPECT_EQ(printer::alignRight(c.value, c.width), c.printed);
}

// Padding both parts to two columns gives ten characters for a four-digit year, which keeps frames
// after a date in place.
TEST(LayoutNotation, DatePadsDayAndMonthWithBlanks) {
    struct Case {
        int day, month, year;
        const char* printed;
    };
    const Case cases[] = {
        {5, 3, 1993, " 5. 3.1993"},
        {7, 7, 1993, " 7. 7.1993"},
        {24, 12, 1993, "24.12.1993"},
        {1, 10, 2000, " 1.10.2000"},
    };
    for (const Case& c : cases) {
        host::LocalTime date;
        date.day = c.day;
        date.month = c.month;
        date.year = c.year;
        EXPECT_EQ(printer::formatPrintDate(date), c.printed);
    }
}

TEST(LayoutNotation, TodaysDateComesFromTheProgramClock) {
    host::LocalTime start;
    start.year = 1993;
    start.month = 7;
    start.day = 7;
    term::ScriptedClock clock(start);
    host::setClock(&clock);
    EXPECT_EQ(printer::todaysPrintDate(), " 7. 7.1993");
    // The clock is a local object, so the program must let go of it before the test returns.
    host::setClock(nullptr);
}

// Indexes into the values handed to printLine: name is element 0 and date is element 1, so the
// arrays below must keep this order.
enum Values : uint8_t { name, date };

constexpr printer::Op opening[] = {printer::Op::slowPrintOn, printer::Op::unidirectionalOn};
// name is right-aligned in six columns, so "Kai" gets three blanks. date has no width and prints
// as it is.
constexpr printer::LayoutItem framed[] = {
    printer::cmds(opening),
    printer::cmd(printer::Op::boldOn),
    printer::text("│"_cp),
    printer::value(name, 6),
    printer::cmd(printer::Op::boldOff),
    printer::text(" "),
    printer::value(date),
    printer::text("│"_cp),
};
// A line without visible text still sends its CR LF.
constexpr printer::LayoutItem empty[] = {printer::text("")};

TEST_F(Layout, LineSendsItsItemsInOrderThenCrLf) {
    const std::string values[] = {"Kai", " 7. 7.1993"};
    const printer::LayoutLine lines[] = {framed, empty};
    printer::printLines(job, lines, values);
    // clang-format off
    EXPECT_EQ(printed(), "\x1bs\x01\x1bU\x01\x1b" "E" + cp437("│   Kai") + "\x1b" "F" + cp437("  7. 7.1993│") + "\r\n"
                             // clang-format on
                             "\r\n");
}

// "Kaiserin" has eight characters for six columns and is not cut. The empty date adds nothing,
// which leaves the separating blank before the bar.
TEST_F(Layout, ValueTooLongForItsColumnsPushesTheFrame) {
    const std::string values[] = {"Kaiserin", ""};
    printer::printLine(job, framed, values);
    // clang-format off
    EXPECT_EQ(printed(), "\x1bs\x01\x1bU\x01\x1b" "E" + cp437("│Kaiserin") + "\x1b" "F" + cp437(" │") + "\r\n");
    // clang-format on
}

// With NDEBUG the death macro simply runs the statement, so the line is printed here, and the
// absent date counts as empty text.
TEST_F(Layout, ValuePastTheValuesHandedOverStopsADebugBuild) {
    const std::string values[] = {"Kai"};  // no date
    EXPECT_DEBUG_DEATH(printer::printLine(job, framed, values), "past the values handed over");
#ifdef NDEBUG
    // clang-format off
    EXPECT_EQ(printed(), "\x1bs\x01\x1bU\x01\x1b" "E" + cp437("│   Kai") + "\x1b" "F" + cp437(" │") + "\r\n");
    // clang-format on
#endif
}

}  // namespace

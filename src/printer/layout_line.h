#pragma once
// The notation of printed layouts, kept as data: a line is a list of items (literal CP437
// text, a value right-aligned in n columns, a printer command sent between the characters)
// and ends with CR LF. Values are looked up by a number that the layout's own enum gives.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/clock.h"
#include "printer/printer_driver.h"
#include "text/cp437_literal.h"

namespace printer {

struct LayoutItem {
    enum class Kind : uint8_t { text, value, commands };
    Kind kind = Kind::text;
    std::string_view text{};
    uint8_t value = 0;  // index into the values handed to printLine
    uint8_t width = 0;  // 0: printed as stored
    Op op{};
    std::span<const Op> ops{};  // a run of commands shared by several lines
};

constexpr LayoutItem text(std::string_view literal) { return {LayoutItem::Kind::text, literal, 0, 0, Op{}, {}}; }
// `field`:width, or the field as stored when width is 0.
constexpr LayoutItem value(uint8_t index, uint8_t width = 0) {
    return {LayoutItem::Kind::value, {}, index, width, Op{}, {}};
}
constexpr LayoutItem cmd(Op op) { return {LayoutItem::Kind::commands, {}, 0, 0, op, {}}; }
constexpr LayoutItem cmds(std::span<const Op> ops) { return {LayoutItem::Kind::commands, {}, 0, 0, Op{}, ops}; }

using LayoutLine = std::span<const LayoutItem>;
using LayoutValues = std::span<const std::string>;

// Blanks in front of a shorter value; a longer one comes whole and pushes the rest right.
std::string alignRight(std::string_view value, size_t width);
// Day and month right-aligned in 2 columns with blanks, four-digit year: " 5. 3.1993".
std::string formatPrintDate(const host::LocalTime& date);
// Today's date from host::clock(), formatted as above.
std::string todaysPrintDate();

// The line's items, then CR LF. A value index past the end of values is the caller's fault:
// debug builds stop on it, others print the value as empty.
void printLine(PrintJob& job, LayoutLine line, LayoutValues values);
void printLines(PrintJob& job, std::span<const LayoutLine> lines, LayoutValues values);

// The words a layout table is written in; a layout file says
// `using namespace printer::notation;` once.
namespace notation {
using namespace cp437::literals;
using printer::cmd;
using printer::cmds;
using printer::LayoutItem;
using printer::LayoutLine;
using printer::Op;
using printer::text;
using printer::value;
}  // namespace notation

}  // namespace printer

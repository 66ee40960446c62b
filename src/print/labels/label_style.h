#pragma once
// What the label kinds share: a layout per copy (lines, label gap, closing commands) and
// styles that wrap a layout in commands sent once before and once after the whole job.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "print/labels/label_commands.h"
#include "printer/layout_line.h"
#include "printer/print_job.h"
#include "printer/printer_driver.h"
#include "records/records.h"

namespace labels {

struct LabelLayout {
    std::span<const printer::LayoutLine> lines;
    std::span<const printer::Op> closing;  // after the label gap of each copy
    uint8_t feedsAfterClosing = 0;         // line ends after the closing commands
};

struct LabelStyle {
    std::span<const printer::Op> before;  // before the first copy
    const LabelLayout* layout;
    std::span<const printer::Op> after;  // after the last copy
    printer::LabelSize size;             // the label each copy is printed on
};

// The styles most kinds share by styleSize: NLQ, Fett, Mix, Normal (all on labels of size),
// then the kind's own.
constexpr std::array<LabelStyle, 5> sharedStylesAnd(const LabelLayout* basic, const LabelLayout* mix,
                                                    printer::LabelSize size, LabelStyle fifth) {
    using namespace commands;
    return {{
        {nlqBefore, basic, nlqAfter, size},
        {boldBefore, basic, boldAfter, size},
        {{}, mix, {}, size},
        {normalBefore, basic, normalAfter, size},
        fifth,
    }};
}

// The style of a choice; nullptr for a choice without a style.
const LabelStyle* styleOf(std::span<const LabelStyle> styles, records::Choice choice);

// One copy of a layout: its lines, the label gap, the closing commands and feeds.
void printLabelCopy(printer::PrintJob& job, const LabelLayout& layout, printer::LayoutValues values, uint8_t gapLines);

// One job into the job it is given: before, the copies of copyCount (used up afterwards;
// see printer::printCopies), each marked as a copy of the style's size, after. Returns the
// copies printed in full.
int64_t printLabelJob(printer::PrintJob& job, const LabelStyle& style, printer::LayoutValues values, uint8_t gapLines,
                      double& copyCount);

// A kind without copies: before, one label, after. True when the printer took it all.
bool printSingleLabel(printer::PrintJob& job, const LabelStyle& style, printer::LayoutValues values, uint8_t gapLines);

// The job of the style a choice selects; a choice without a style prints nothing, uses the
// count up and gives 0.
int64_t printChosenJob(printer::PrintJob& job, std::span<const LabelStyle> styles, records::Choice choice,
                       printer::LayoutValues values, uint8_t gapLines, double& copyCount);
// The single label of the style a choice selects; false for a choice without a style.
bool printChosenLabel(printer::PrintJob& job, std::span<const LabelStyle> styles, records::Choice choice,
                      printer::LayoutValues values, uint8_t gapLines);

// Up to 12 line ends as a text item, for layouts that feed lines inside a line.
inline constexpr std::string_view manyLineEnds = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
constexpr printer::LayoutItem feeds(uint8_t count) { return printer::text(manyLineEnds.substr(0, 2u * count)); }

}  // namespace labels

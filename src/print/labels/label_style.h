#pragma once
// What the label kinds share: a layout per copy (lines, label gap, closing commands) and
// styles that wrap a layout in commands sent once before and once after the whole job.
#include <cstdint>
#include <span>

#include "printer/layout_line.h"
#include "printer/printer_driver.h"

namespace labels {

struct LabelLayout {
    std::span<const printer::LayoutLine> lines;
    std::span<const printer::Op> closing;  // after the label gap of each copy
};

struct LabelStyle {
    std::span<const printer::Op> before;  // before the first copy
    const LabelLayout* layout;
    std::span<const printer::Op> after;   // after the last copy
};

// One job inside an open print job: before, the copies of copyCount (used up afterwards;
// see printer::printCopies), after. Returns the copies printed in full.
int64_t printLabelJob(const LabelStyle& style, printer::LayoutValues values, uint8_t gapLines,
                      double& copyCount);

}  // namespace labels

/*
 * Turns the chosen label sheets into a text table, one line each in the order given, with sizes
 * converted from points to millimetres.
 */
#include "sheet_list.h"

#include <cmath>
#include <cstdio>

namespace {

double inMm(double points) { return points / sheets::pointsPerMm; }

std::string paperOf(const sheets::SheetTemplate& t) {
    if (t.paper != "Other") return t.paper;
    char size[48];
    std::snprintf(size, sizeof size, "%.0fx%.0fmm", inMm(t.paperWidth), inMm(t.paperHeight));
    return size;
}

}  // namespace

std::string sheetTable(const std::vector<sheets::SheetChoice>& choices) {
    std::string table = "SHEET                           PAPER        LABELS   SIZE (MM)      WASTE  DESCRIPTION\n";
    for (const sheets::SheetChoice& c : choices) {
        const sheets::SheetTemplate& t = *c.sheet;
        char line[512];
        // The widths match the heading, so change both together. Waste is a fraction: 0.125 prints
        // as 13%. A line is cut at 511 characters; the aliases are appended to the string
        // afterwards and escape that limit.
        std::snprintf(line, sizeof line, "%-31s %-12s %6d   %6.1f x %-5.1f %4d%%  %s", t.name().c_str(),
                      paperOf(t).c_str(), t.labelCount(), inMm(t.labelWidth), inMm(t.labelHeight),
                      static_cast<int>(std::lround(c.waste * 100)), t.description.c_str());
        table += line;
        for (size_t i = 0; i < t.aliases.size(); ++i) table += (i == 0 ? " (also " : ", ") + t.aliases[i];
        if (!t.aliases.empty()) table += ")";
        table += "\n";
    }
    return table;
}

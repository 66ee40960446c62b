#include "sheets/sheet_choice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sheets {
namespace {

double mm(double v) { return v * 72 / 25.4; }

// Sheets of one A4 page: name, label size and margin in mm, labels across and down.
TemplateLibrary libraryOf(std::initializer_list<std::tuple<const char*, double, double, double, int, int>> sheets) {
    std::string xml = "<Glabels-templates>\n";
    for (auto [part, w, h, margin, nx, ny] : sheets)
        xml += "<Template brand=\"T\" part=\"" + std::string(part) + "\" size=\"A4\"><Label-rectangle width=\"" +
               std::to_string(w) + "mm\" height=\"" + std::to_string(h) + "mm\"><Markup-margin size=\"" +
               std::to_string(margin) + "mm\"/><Layout nx=\"" + std::to_string(nx) + "\" ny=\"" + std::to_string(ny) +
               "\" x0=\"0\" y0=\"0\" dx=\"" + std::to_string(w) + "mm\" dy=\"" + std::to_string(h) +
               "mm\"/></Label-rectangle></Template>\n";
    xml += "<Template brand=\"T\" part=\"same\" equiv=\"big\"/>\n</Glabels-templates>\n";
    std::vector<ReadProblem> problems;
    TemplateLibrary library;
    library.add(readTemplates(xml, "t.xml", {{"A4", mm(210), mm(297)}}, problems));
    library.resolve();
    EXPECT_TRUE(problems.empty());
    return library;
}

std::vector<std::pair<std::string, int>> namesAndPercent(const std::vector<SheetChoice>& choices) {
    std::vector<std::pair<std::string, int>> out;
    for (const SheetChoice& c : choices) out.emplace_back(c.sheet->part, static_cast<int>(std::lround(c.waste * 100)));
    return out;
}

TEST(SheetChoice, SheetsThatTakeTheLabelLeastWasteFirst) {
    const TemplateLibrary library = libraryOf({
        {"big", 105, 74, 0, 2, 4},    // 89x36 leaves 59% of each label empty
        {"small", 70, 36, 0, 3, 8},   // too narrow
        {"exact", 91, 38, 1, 2, 7},   // the margin leaves exactly 89 x 36
        {"margin", 90, 36, 1, 2, 8},  // the margin makes it too small
        {"wide", 178, 36, 0, 1, 8},   // 50%
    });
    using Expected = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(namesAndPercent(sheetsFor(library, LabelSize{mm(89), mm(36)})),
              (Expected{{"exact", 7}, {"wide", 50}, {"big", 59}}));
    // Without a size: every sheet but the equivalent, by the paper no label covers.
    // big 2x4 105x74 covers 99.7%; small 3x8 70x36 97%; exact 2x7 91x38 78%; margin 2x8 90x36 83%; wide 8x178x36 82%
    EXPECT_EQ(namesAndPercent(sheetsFor(library, std::nullopt)),
              (Expected{{"big", 0}, {"small", 3}, {"margin", 17}, {"wide", 18}, {"exact", 22}}));
}

}  // namespace
}  // namespace sheets

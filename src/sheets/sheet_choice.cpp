/*
 * Ranks the library's sheets by the share of label or paper they would waste; the results point
 * into the library, which must outlive them unchanged.
 */
#include "sheets/sheet_choice.h"

#include <algorithm>
#include <numbers>

namespace sheets {
namespace {

// A label that fits to within a thousandth of a point fits: sizes are written in other units.
constexpr double slack = 1e-3;

}  // namespace

// A CD label cut to a card can be smaller than its disc, so the smaller of the two areas counts
// before the hole is taken off.
double labelArea(const SheetTemplate& s) {
    const double box = s.labelWidth * s.labelHeight;
    switch (s.shape) {
    case LabelShape::rectangle: return box;
    case LabelShape::round:
    case LabelShape::ellipse: return box * std::numbers::pi / 4;
    case LabelShape::cd:
        return std::min(box, std::numbers::pi * s.cornerRadius * s.cornerRadius) -
               std::numbers::pi * s.holeRadius * s.holeRadius;
    }
    return box;
}

std::vector<SheetChoice> sheetsFor(const TemplateLibrary& library, std::optional<LabelSize> label) {
    std::vector<SheetChoice> choices;
    for (const SheetTemplate& t : library.templates()) {
        if (!t.equivalentOf.empty()) continue;
        const double area = labelArea(t);
        if (label) {
            const Box printable = t.printableArea();
            if (printable.width + slack < label->width || printable.height + slack < label->height) continue;
            // A label of 20000 square points on one of 25000 wastes 1 - 0.8 = 0.2. The clamp keeps
            // the result in range when the slack lets a slightly larger label through.
            choices.push_back({&t, std::clamp(1 - label->width * label->height / area, 0.0, 1.0)});
        } else {
            const double paper = t.paperWidth * t.paperHeight;
            choices.push_back({&t, std::clamp(1 - t.labelCount() * area / paper, 0.0, 1.0)});
        }
    }
    std::stable_sort(choices.begin(), choices.end(), [](const SheetChoice& a, const SheetChoice& b) {
        // Equal waste is settled by name, so the order does not hang on which file a sheet came
        // from.
        if (a.waste != b.waste) return a.waste < b.waste;
        return foldedName(a.sheet->name()) < foldedName(b.sheet->name());
    });
    return choices;
}

}  // namespace sheets

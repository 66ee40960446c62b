#include "sheets/sheet_template.h"

#include <algorithm>
#include <cmath>

namespace sheets {
namespace {

// Rows are told apart at a hundredth of a point: layouts written in other units round.
long long hundredths(double points) { return std::llround(points * 100); }

Box insideMargin(const SheetTemplate& t) {
    const double m = t.markupMargin;
    return {m, m, std::max(0.0, t.labelWidth - 2 * m), std::max(0.0, t.labelHeight - 2 * m)};
}

// The largest upright rectangle in the ellipse of the bounding box, margin kept from its edge.
Box insideEllipse(const SheetTemplate& t) {
    const double a = std::max(0.0, t.labelWidth / 2 - t.markupMargin);
    const double b = std::max(0.0, t.labelHeight / 2 - t.markupMargin);
    const double w = a * std::sqrt(2.0), h = b * std::sqrt(2.0);
    return {t.labelWidth / 2 - w / 2, t.labelHeight / 2 - h / 2, w, h};
}

// Above the hole: the bottom edge clear of the hole, the top corners on the outer circle.
// Area (top - hole) * 2 sqrt(R^2 - top^2) is largest for 2 top^2 - hole top - R^2 = 0.
Box aboveHole(const SheetTemplate& t) {
    const double outer = std::max(0.0, t.cornerRadius - t.markupMargin);
    const double hole = std::min(outer, t.holeRadius + t.markupMargin);
    const double top = (hole + std::sqrt(hole * hole + 8 * outer * outer)) / 4;
    double halfWidth = std::sqrt(std::max(0.0, outer * outer - top * top));
    // Clipped CD labels (business-card size) are narrower than the disc.
    halfWidth = std::min(halfWidth, std::max(0.0, t.labelWidth / 2 - t.markupMargin));
    const double cx = t.labelWidth / 2, cy = t.labelHeight / 2;
    const double y = std::max(cy - top, t.markupMargin);
    return {cx - halfWidth, y, 2 * halfWidth, std::max(0.0, cy - hole - y)};
}

}  // namespace

int SheetTemplate::labelCount() const {
    int count = 0;
    for (const LabelLayout& l : layouts) count += l.nx * l.ny;
    return count;
}

std::vector<Box> SheetTemplate::labelBoxes() const {
    std::vector<Box> boxes;
    boxes.reserve(static_cast<size_t>(labelCount()));
    for (const LabelLayout& l : layouts)
        for (int row = 0; row < l.ny; ++row)
            for (int column = 0; column < l.nx; ++column)
                boxes.push_back({l.x0 + column * l.dx, l.y0 + row * l.dy, labelWidth, labelHeight});
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        if (hundredths(a.y) != hundredths(b.y)) return hundredths(a.y) < hundredths(b.y);
        return hundredths(a.x) < hundredths(b.x);
    });
    return boxes;
}

Box SheetTemplate::printableArea() const {
    switch (shape) {
    case LabelShape::rectangle: return insideMargin(*this);
    case LabelShape::round:
    case LabelShape::ellipse: return insideEllipse(*this);
    case LabelShape::cd: return aboveHole(*this);
    }
    return insideMargin(*this);
}

std::string foldedName(std::string_view name) {
    std::string folded;
    bool space = false;
    for (char c : name) {
        if (c == ' ' || c == '\t') {
            space = !folded.empty();
            continue;
        }
        if (space) folded += ' ';
        space = false;
        folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

}  // namespace sheets

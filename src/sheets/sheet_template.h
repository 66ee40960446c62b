#pragma once
// A sheet of labels as the label-sheet database describes it, in points (1/72 inch) from the
// paper's top-left corner: the paper, one label shape, and the layouts that repeat the label
// over the sheet.
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

enum class LabelShape { rectangle, round, ellipse, cd };

// nx x ny labels, the first at (x0, y0), the next across dx and down dy further.
struct LabelLayout {
    int nx = 1, ny = 1;
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
};

struct SheetTemplate {
    std::string brand;
    std::string part;
    std::string description;
    std::string paper;  // the paper's name ("A4", "US-Letter"), or "Other" for its own size
    double paperWidth = 0, paperHeight = 0;

    LabelShape shape = LabelShape::rectangle;
    double labelWidth = 0, labelHeight = 0;  // the shape's bounding box
    double cornerRadius = 0;                 // rectangles; round and CD labels: the outer radius
    double holeRadius = 0;                   // CD labels
    double xWaste = 0, yWaste = 0;           // bleed around the label, for drawing to its edge
    double markupMargin = 0;                 // no printing closer to the label's edge than this
    std::vector<LabelLayout> layouts;

    // "BRAND PART" of the templates that are the same sheet under another name.
    std::vector<std::string> aliases;
    // For a template that names another one's sheet: that one's "BRAND PART".
    std::string equivalentOf;

    std::string file;  // where it was read, for messages
    int line = 0;

    std::string name() const { return brand + " " + part; }
    int labelCount() const;
    // Every label's box on the paper in the order they are counted: top row first, each row
    // from the left.
    std::vector<Box> labelBoxes() const;
    // The part of a label print may use, relative to its top-left corner: inside the markup
    // margin and, for round labels, the largest upright rectangle in the shape (above the
    // hole on a CD).
    Box printableArea() const;
};

// "BRAND PART" folded for comparing: lower case, single spaces, none at the ends.
std::string foldedName(std::string_view name);

}  // namespace sheets

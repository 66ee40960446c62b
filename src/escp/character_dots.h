#pragma once
// Where the needles strike for one printed character: its matrix from the font, stretched
// over the cell, with the passes its style adds (emphasised, double strike), slanted for
// italics, raised or lowered for super- and subscript. Both painters draw from this list.
#include <vector>

#include "escp/glyph_source.h"
#include "escp/page.h"

namespace escp {

// A dot relative to the character cell's top left, in printer units. A round dot is a
// stadium: its ends are half circles of the height's diameter.
struct InkDot {
    double left = 0, top = 0, width = 0, height = 0;
    bool round = true;
};

void characterDots(const TextMark& mark, const PrinterFonts& fonts, std::vector<InkDot>& dots);

// The room a character's dots may take around its cell: x, y (negative) and the size.
struct DotExtents {
    double x = 0, y = 0, width = 0, height = 0;
};
DotExtents characterExtents(const TextMark& mark);

}  // namespace escp

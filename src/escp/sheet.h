#pragma once
// A sheet of the output: a page of the PDF at the paper's size, with printed pages (or parts
// of them) placed on it. Continuous paper gives one sheet per printed page at its own size;
// cut sheets (A4, Letter, label sheets) take pages at their true size or scaled.
#include <vector>

#include "escp/page.h"

namespace escp {

inline constexpr double unitsPerPoint = unitsPerInch / 72.0;

// A printed page on a sheet: the band from clipTop to clipBottom (page units) of the page,
// its top-left corner at (x, y) on the sheet (sheet units), scaled by scale (1: true size).
// The page's characters whose tops lie in the band are also the sheet's text layer.
struct Placement {
    const Page* page = nullptr;
    double x = 0, y = 0;
    double scale = 1;
    Units clipTop = 0, clipBottom = 0;
};

// A label's outline on the sheet, drawn in light grey for a test print on plain paper.
struct Outline {
    double x = 0, y = 0, width = 0, height = 0;
    double cornerRadius = 0;  // of a rectangle
    bool round = false;       // the ellipse in the box
    double holeRadius = 0;    // a round label's hole in its middle
};

struct Sheet {
    double width = 0, height = 0;  // in printer units
    std::vector<Placement> placements;
    std::vector<Outline> outlines;
};

class SheetSink {
public:
    virtual ~SheetSink() = default;
    // false: the output failed, nothing more is worth making.
    virtual bool sheet(const Sheet& sheet) = 0;
};

// The sheet of a page on continuous paper: the page at its own size.
Sheet continuousSheet(const Page& page);

}  // namespace escp

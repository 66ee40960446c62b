#pragma once
// Where the printer's characters come from: a dot matrix per CP437 code.
#include <cstdint>

namespace escp {

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Whether the dot at column x, row y (0 = top) of the code's matrix is set.
    virtual bool dot(uint8_t code, int x, int y) const = 0;
};

// Draft characters show their dots; letter-quality characters may come from a finer matrix.
struct PrinterFonts {
    const GlyphSource& draft;
    const GlyphSource& letterQuality;
};

}  // namespace escp

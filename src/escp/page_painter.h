#pragma once
// Draws printed pages with cairo: black ink on white paper, in printer units (the caller's
// user space is scaled so that one unit is 1/2160 inch). Each distinct character shape is
// drawn once and reused, so a PDF carries it once.
#include <cairo.h>

#include <map>
#include <tuple>

#include "escp/glyph_source.h"
#include "escp/page.h"

namespace escp {

class PagePainter {
public:
    explicit PagePainter(const PrinterFonts& fonts) : fonts_(fonts) {}
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    void paint(cairo_t* cr, const Page& page);

private:
    using ShapeKey = std::tuple<uint8_t, uint16_t, Units, Units>;
    cairo_surface_t* shape(const TextMark& mark);
    void drawShape(cairo_t* cr, const TextMark& mark) const;

    const PrinterFonts& fonts_;
    std::map<ShapeKey, cairo_surface_t*> shapes_;
};

}  // namespace escp

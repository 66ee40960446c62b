#pragma once
// Draws printed pages into pictures with cairo: black ink on white paper, in printer units (the caller's
// user space is scaled so that one unit is 1/2160 inch). Each distinct character shape is
// drawn once and reused as a mask of pixels at the picture's resolution, which is much quicker
// to put down thousands of times.
#include <cairo.h>

#include <map>
#include <tuple>
#include <vector>

#include "escp/character_dots.h"
#include "escp/glyph_source.h"
#include "escp/page.h"

namespace escp {

class PagePainter {
public:
    // Shapes as masks for a picture of pixelsPerUnit; the caller's user space is scaled by it.
    PagePainter(const PrinterFonts& fonts, double pixelsPerUnit) : fonts_(fonts), pixelsPerUnit_(pixelsPerUnit) {}
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    void paint(cairo_t* cr, const Page& page);

private:
    using ShapeKey = std::tuple<uint8_t, uint16_t, Units, Units>;
    cairo_surface_t* shape(const TextMark& mark);
    void drawShape(cairo_t* cr, const TextMark& mark);

    void paintText(cairo_t* cr, const TextMark& mark);
    // Whole pixels between a mask's corner and its character cell's.
    double maskMargin(double extentsStart) const;

    const PrinterFonts& fonts_;
    double pixelsPerUnit_;
    std::map<ShapeKey, cairo_surface_t*> shapes_;
    std::vector<InkDot> dots_;
};

}  // namespace escp

/*
 * Paints a page in two layers: characters first, then graphics and underlines as one path. Each
 * character goes through a cache of alpha masks keyed by code, style and cell size, and a missing
 * mask is drawn from the character's dots. Masks are placed in device pixels, while the rest is
 * drawn in the caller's scaled units, so both agree only when that scale is pixelsPerUnit_.
 */
#include "escp/page_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "escp/character_dots.h"

namespace escp {
namespace {

// A stadium: half circles of the dot's height at both ends.
void addDot(cairo_t* cr, const InkDot& d) {
    if (!d.round) {
        cairo_rectangle(cr, d.left, d.top, d.width, d.height);
        return;
    }
    const double radius = d.height / 2;
    const double cy = d.top + radius;
    // Without a new sub-path, cairo_arc would draw a line from the end of the previous dot to this
    // one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, d.left + d.width - radius, cy, radius, -1.5707963267948966, 1.5707963267948966);
    cairo_arc(cr, d.left + radius, cy, radius, 1.5707963267948966, 4.71238898038469);
    cairo_close_path(cr);
}

cairo_rectangle_t shapeExtents(const TextMark& m) {
    const DotExtents e = characterExtents(m);
    return {e.x, e.y, e.width, e.height};
}

void addGraphics(cairo_t* cr, const GraphicsMark& g) {
    for (size_t i = 0; i < g.columns.size(); ++i) {
        const uint16_t column = g.columns[i];
        const double x = g.x + double(i) * g.pitch;
        // Runs of needles one above the other become one bar.
        for (int n = 0; n < g.needles;) {
            // The top needle is the highest of the needles bits. With 8 needles, column 0xE1 gives
            // a bar of three dots at n = 0 and a single dot at n = 7.
            const uint16_t topBit = uint16_t(1u << (g.needles - 1 - n));
            if (!(column & topBit)) {
                ++n;
                continue;
            }
            int run = 0;
            while (n + run < g.needles && (column & (1u << (g.needles - 1 - n - run)))) ++run;
            cairo_rectangle(cr, x, g.y + n * dotPitch, g.dotWidth, run * dotPitch);
            n += run;
        }
    }
}

}  // namespace

PagePainter::~PagePainter() {
    // The map owns the masks; shape() hands out borrowed pointers.
    for (auto& [key, surface] : shapes_) cairo_surface_destroy(surface);
}

void PagePainter::paint(cairo_t* cr, const Page& page) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, page.width, page.height);
    cairo_fill(cr);
    // cairo_fill used up the path, so it is laid again for the clip, which cuts off marks reaching
    // past the page.
    cairo_rectangle(cr, 0, 0, page.width, page.height);
    cairo_clip(cr);

    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const TextMark& m : page.text) paintText(cr, m);

    // Graphics and underlines in one fill, so that touching dots leave no seams.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const GraphicsMark& g : page.graphics) addGraphics(cr, g);
    for (const RuleMark& r : page.rules) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Rounded up so that ink left of or above the cell still fits: at 300 dpi, extents starting at -45
// units are 6.25 pixels out and get a margin of 7.
double PagePainter::maskMargin(double extentsStart) const { return std::ceil(-extentsStart * pixelsPerUnit_); }

void PagePainter::paintText(cairo_t* cr, const TextMark& m) {
    const cairo_rectangle_t e = shapeExtents(m);
    // Whole pixels: a mask put down between pixels would be resampled, and blurred edges of
    // touching characters leave seams. The caller's user space is the scaled device.
    cairo_surface_t* mask = shape(m);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // At 300 dpi, x = 1000 is pixel 138.9, rounded to 139; a margin of 7 puts the mask's left edge
    // at 132.
    cairo_mask_surface(cr, mask, std::round(m.x * pixelsPerUnit_) - maskMargin(e.x),
                       std::round(m.y * pixelsPerUnit_) - maskMargin(e.y));
    cairo_restore(cr);
}

cairo_surface_t* PagePainter::shape(const TextMark& m) {
    // Position is left out of the key, so the drawing must not depend on m.x or m.y.
    const ShapeKey key{m.code, m.style, m.width, m.height};
    auto found = shapes_.find(key);
    if (found != shapes_.end()) return found->second;
    const cairo_rectangle_t extents = shapeExtents(m);
    // The extra pixel takes up the shift of less than one pixel that rounding the margin up
    // causes.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_A8, int(std::ceil(extents.width * pixelsPerUnit_)) + 1,
                                   int(std::ceil(extents.height * pixelsPerUnit_)) + 1);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, maskMargin(extents.x), maskMargin(extents.y));
    cairo_scale(cr, pixelsPerUnit_, pixelsPerUnit_);
    drawShape(cr, m);
    cairo_destroy(cr);
    shapes_.emplace(key, surface);
    return surface;
}

void PagePainter::drawShape(cairo_t* cr, const TextMark& m) {
    // dots_ is a shared scratch buffer, valid only until the next shape is drawn.
    characterDots(m, fonts_, dots_);
    for (const InkDot& d : dots_) addDot(cr, d);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

}  // namespace escp

#include "escp/page_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace escp {
namespace {

constexpr double italicSlant = 0.2;
constexpr Units boldOffset = unitsPerInch / 240;          // half a dot to the right
constexpr Units doubleStrikeOffset = unitsPerInch / 216;  // the second pass, a little lower
constexpr double letterQualityBleed = 2.5;                // ink joining neighbouring dots
constexpr Units shapeMargin = dotPitch * 2;

// Room around a character cell for dots that reach over its edges.
cairo_rectangle_t shapeExtents(const TextMark& m) {
    return {-double(shapeMargin), -double(shapeMargin), double(m.width + m.height * italicSlant + 3 * shapeMargin),
            double(m.height + 2 * shapeMargin)};
}

// A needle's round dot; a matrix column wider than a dot (double width) is struck more than
// once, so the dot is drawn out over the column and into its neighbours.
void addDot(cairo_t* cr, double centreX, double centreY, double columnWidth) {
    constexpr double radius = dotPitch / 2.0;
    const double length = columnWidth <= dotPitch ? dotPitch : columnWidth + radius;
    const double half = length / 2 - radius;
    cairo_new_sub_path(cr);
    cairo_arc(cr, centreX + half, centreY, radius, -1.5707963267948966, 1.5707963267948966);
    cairo_arc(cr, centreX - half, centreY, radius, 1.5707963267948966, 4.71238898038469);
    cairo_close_path(cr);
}

void addGraphics(cairo_t* cr, const GraphicsMark& g) {
    for (size_t i = 0; i < g.columns.size(); ++i) {
        const uint16_t column = g.columns[i];
        const double x = g.x + double(i) * g.pitch;
        // Runs of needles one above the other become one bar.
        for (int n = 0; n < g.needles;) {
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
    for (auto& [key, surface] : shapes_) cairo_surface_destroy(surface);
}

void PagePainter::paint(cairo_t* cr, const Page& page) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, page.width, page.height);
    cairo_fill(cr);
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

double PagePainter::maskMargin(double extentsStart) const { return std::ceil(-extentsStart * pixelsPerUnit_); }

void PagePainter::paintText(cairo_t* cr, const TextMark& m) {
    const cairo_rectangle_t e = shapeExtents(m);
    if (pixelsPerUnit_ <= 0) {
        cairo_set_source_surface(cr, shape(m), m.x, m.y);
        cairo_rectangle(cr, m.x + e.x, m.y + e.y, e.width, e.height);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        return;
    }
    // Whole pixels: a mask put down between pixels would be resampled, and blurred edges of
    // touching characters leave seams. The caller's user space is the scaled device.
    cairo_surface_t* mask = shape(m);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, std::round(m.x * pixelsPerUnit_) - maskMargin(e.x),
                       std::round(m.y * pixelsPerUnit_) - maskMargin(e.y));
    cairo_restore(cr);
}

cairo_surface_t* PagePainter::shape(const TextMark& m) {
    const ShapeKey key{m.code, m.style, m.width, m.height};
    auto found = shapes_.find(key);
    if (found != shapes_.end()) return found->second;
    const cairo_rectangle_t extents = shapeExtents(m);
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    if (pixelsPerUnit_ <= 0) {
        surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, &extents);
        cr = cairo_create(surface);
    } else {
        surface = cairo_image_surface_create(CAIRO_FORMAT_A8, int(std::ceil(extents.width * pixelsPerUnit_)) + 1,
                                             int(std::ceil(extents.height * pixelsPerUnit_)) + 1);
        cr = cairo_create(surface);
        cairo_translate(cr, maskMargin(extents.x), maskMargin(extents.y));
        cairo_scale(cr, pixelsPerUnit_, pixelsPerUnit_);
    }
    drawShape(cr, m);
    cairo_destroy(cr);
    shapes_.emplace(key, surface);
    return surface;
}

void PagePainter::drawShape(cairo_t* cr, const TextMark& m) const {
    const bool quality = (m.style & styleLetterQuality) != 0;
    const GlyphSource& font = quality ? fonts_.letterQuality : fonts_.draft;
    const int columns = font.width();
    int rows = font.height();
    double top = 0;
    double height = m.height;
    // Raised and lowered characters take half the cell; draft ones print every other row
    // of the matrix, as the needles cannot come closer.
    int rowStep = 1;
    if (m.style & (styleSuperscript | styleSubscript)) {
        height = m.height / 2.0;
        if (m.style & styleSubscript) top = height;
        if (!quality) rowStep = 2;
    }
    const double dotWidth = double(m.width) / columns;
    const double dotHeight = height * rowStep / rows;
    const bool italic = (m.style & styleItalic) != 0;

    std::vector<std::pair<double, double>> passes{{0, 0}};
    if (m.style & styleBold) passes.push_back({boldOffset, 0});
    if (m.style & styleDoubleStrike) {
        const size_t n = passes.size();
        for (size_t i = 0; i < n; ++i) passes.push_back({passes[i].first, passes[i].second + doubleStrikeOffset});
    }

    for (int y = 0; y < rows; y += rowStep) {
        const int row = y / rowStep;
        const double rowTop = top + row * dotHeight;
        const double shift = italic ? (m.height - (rowTop + dotHeight / 2)) * italicSlant : 0;
        for (int x = 0; x < columns; ++x) {
            bool set = false;
            for (int r = y; r < std::min(rows, y + rowStep); ++r) set = set || font.dot(m.code, x, r);
            if (!set) continue;
            for (const auto& [dx, dy] : passes) {
                const double left = x * dotWidth + shift + dx;
                const double upper = rowTop + dy;
                if (quality) {
                    cairo_rectangle(cr, left - letterQualityBleed, upper - letterQualityBleed,
                                    dotWidth + 2 * letterQualityBleed, dotHeight + 2 * letterQualityBleed);
                } else {
                    addDot(cr, left + dotWidth / 2, upper + dotHeight / 2, dotWidth);
                }
            }
        }
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

}  // namespace escp

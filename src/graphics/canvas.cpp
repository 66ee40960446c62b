/*
 * Draws filled bars, outlines and lines into a row-by-row buffer of one colour byte per pixel.
 * Lines and outlines go pixel by pixel through putPixel, which drops what falls outside, while bar
 * clamps its corners first and writes the buffer directly. bar3d is put together from bar,
 * rectangle and line, so it takes on the current fill style, line colour and thickness. The list
 * of drawn texts is shared with the text code: bar removes entries from it as it paints.
 */
#include "graphics/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace graphics {

Canvas::Canvas(const FontSet& fonts, int width, int height)
    : fonts_(fonts), width_(width), height_(height), pixels_(std::size_t(width) * height, black) {}

std::uint8_t Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return black;
    return pixels_[std::size_t(y) * width_ + x];
}

void Canvas::putPixel(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[std::size_t(y) * width_ + x] = colour & 0x0F;
}

void Canvas::bar(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Clamping keeps the direct writes below inside the buffer. A bar wholly outside ends up
    // reversed, such as x 700 to 639 on a 640-wide canvas, so it removes no text and paints
    // nothing.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_ - 1);
    y2 = std::min(y2, height_ - 1);
    // A text whose middle the bar covers is no longer to be seen.
    std::erase_if(texts_, [&](const DrawnText& t) {
        const int mx = t.left + t.width / 2, my = t.top + t.height / 2;
        return mx >= x1 && mx <= x2 && my >= y1 && my <= y2;
    });
    // The dot pattern counts from the canvas origin, not from the bar's corner, so bars that touch
    // share one pattern.
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            // Close dots: one dot on every second pixel of every second row, black between.
            const bool dot = fillStyle_ == FillStyle::solid || (x % 2 == 0 && y % 2 == 0);
            pixels_[std::size_t(y) * width_ + x] = dot ? fillColour_ : std::uint8_t(black);
        }
    }
}

void Canvas::bar3d(int x1, int y1, int x2, int y2, int depth, bool top) {
    // The bar comes first because the outline runs over its edge pixels. The depth lines do not
    // sort the corners: x2 must be the right side and y1 the top.
    bar(x1, y1, x2, y2);
    rectangle(x1, y1, x2, y2);
    line(x2, y1, x2 + depth, y1 - depth);
    line(x2 + depth, y1 - depth, x2 + depth, y2 - depth);
    line(x2, y2, x2 + depth, y2 - depth);
    if (top) {
        line(x1, y1, x1 + depth, y1 - depth);
        line(x1 + depth, y1 - depth, x2 + depth, y1 - depth);
    }
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    // Four wide lines would stop at the ends of the thin outline and leave corner pixels such as
    // (x1 - 1, y1 - 1) unset.
    if (thickness_ >= 3) {
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        // The band around the thin outline, so the corners are square.
        for (int y = y1 - 1; y <= y2 + 1; ++y)
            for (int x = x1 - 1; x <= x2 + 1; ++x)
                if (x <= x1 + 1 || x >= x2 - 1 || y <= y1 + 1 || y >= y2 - 1) putPixel(x, y, colour_);
        return;
    }
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    if (thickness_ < 3) {
        thinLine(x1, y1, x2, y2, colour_);
        return;
    }
    // A wide line grows across its main direction: up and down when flatter than steep.
    const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
    for (int offset = -1; offset <= 1; ++offset) {
        if (flat)
            thinLine(x1, y1 + offset, x2, y2 + offset, colour_);
        else
            thinLine(x1 + offset, y1, x2 + offset, y2, colour_);
    }
}

// Bresenham's algorithm with one error term for both axes, dy being kept negative. From (0,0) to
// (3,1) the error starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1). Equal end points give
// one pixel.
void Canvas::thinLine(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        putPixel(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        // Both tests must see the error from before this step; a diagonal step is the case where
        // both hold.
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

}  // namespace graphics

// Text on the canvas: the 8 x 8 bitmap font at n x n blocks per dot, and the stroked fonts
// scaled from their grid; characters a stroked font lacks are composed or taken from the
// bitmap font.
#include <algorithm>
#include <cmath>

#include "graphics/canvas.h"

namespace graphics {
namespace {

constexpr int cell = 8;

// Pixels per grid unit of a stroked font at sizes 1 to 10, Triplex; Small is drawn smaller.
constexpr double strokeSizeFactor[] = {0.5, 0.6, 0.75, 1.0, 1.33, 1.67, 2.0, 2.5, 3.0, 4.0};
constexpr double smallFontFactor = 0.35;

// Umlauts: the plain letter with two dots above it.
struct Composed {
    unsigned char code;
    char base;
};
// The codes are CP437: 0x84 is ä, 0x9A is Ü.
constexpr Composed umlauts[] = {{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x8E, 'A'}, {0x99, 'O'}, {0x9A, 'U'}};
// Vulgar fractions: numerator and denominator at half size around a slash.
struct Fraction {
    unsigned char code;
    char numerator;
    char denominator;
};
constexpr Fraction fractions[] = {{0xAB, '1', '2'}, {0xAC, '1', '4'}};

// Null for the bitmap font and also for a stroked font that was not loaded; measuring and drawing
// both take the 8 x 8 path then. The pointer refers into the font set and is valid only as long as
// that is.
const StrokeFont* strokeFontOf(const FontSet& fonts, TextFont font) {
    if (font == TextFont::triplex && fonts.triplex) return &*fonts.triplex;
    if (font == TextFont::small && fonts.small) return &*fonts.small;
    return nullptr;
}

// Sizes outside 1 to 10 are clamped to keep the table index in range. Size 4 gives 1.0 for Triplex
// and 0.35 for Small.
double unitsToPixels(TextFont font, int size) {
    const int index = std::clamp(size, 1, 10) - 1;
    return strokeSizeFactor[index] * (font == TextFont::small ? smallFontFactor : 1.0);
}

// The bitmap stand-in for a character a stroked font lacks, about as tall as its capitals.
int standInScale(double scale) {
    const double capital = (StrokeFont::baseline - StrokeFont::capitalTop) * scale;
    // Rounded down, but at least 1 so the glyph never vanishes: capitals 20 pixels tall give 20 /
    // 8 = 2.5, so 2 x 2 blocks per dot.
    return std::max(1, int(capital / 8.0));
}

const Composed* umlautOf(unsigned char code) {
    for (const Composed& c : umlauts)
        if (c.code == code) return &c;
    return nullptr;
}

const Fraction* fractionOf(unsigned char code) {
    for (const Fraction& f : fractions)
        if (f.code == code) return &f;
    return nullptr;
}

// Measuring needs no canvas, so it stands apart from drawing. The writer inherits it and moves its
// pen by the same widths, which keeps measured and drawn text in step.
class StrokeMetrics {
public:
    StrokeMetrics(const StrokeFont& font, double scale) : font_(font), scale_(scale) {}

    // Width in pixels of one character.
    double advance(unsigned char code) const {
        // The order of these cases must match the one in draw, or a character would be drawn one
        // way and spaced another.
        if (const StrokeGlyph* g = font_.glyph(code)) return g->advance() * scale_;
        if (const Composed* c = umlautOf(code)) return advance(c->base);
        if (fractionOf(code)) return advance('0') * 1.2;
        return cell * standInScale(scale_);
    }

protected:
    const StrokeFont& font_;
    double scale_;
};

class StrokeWriter : public StrokeMetrics {
public:
    StrokeWriter(Canvas& canvas, const StrokeFont& font, const ConsoleFont* bitmap, double scale)
        : StrokeMetrics(font, scale), canvas_(canvas), bitmap_(bitmap) {}

    // Draws at the pen position (left end on the baseline) and returns the next position.
    double draw(unsigned char code, double penX, double baselineY) {
        if (const StrokeGlyph* g = font_.glyph(code)) {
            drawGlyph(*g, penX, baselineY, scale_, 0);
        } else if (const Composed* c = umlautOf(code)) {
            drawUmlaut(*c, penX, baselineY);
        } else if (const Fraction* f = fractionOf(code)) {
            drawFraction(*f, penX, baselineY);
        } else {
            drawStandIn(code, penX, baselineY);
        }
        // The pen stays fractional between characters; rounding happens only when pixels are
        // plotted, so the error does not add up along the text.
        return penX + advance(code);
    }

private:
    // The scale is passed in because fractions draw their digits at half size; lift raises the
    // glyph by that many pixels above the baseline.
    void drawGlyph(const StrokeGlyph& g, double penX, double baselineY, double scale, double lift) {
        auto px = [&](int gx) { return int(std::lround(penX + (gx - g.left) * scale)); };
        auto py = [&](int gy) { return int(std::lround(baselineY - lift + (gy - StrokeFont::baseline) * scale)); };
        for (const auto& stroke : g.strokes) {
            // A stroke of a single point has no segment for the loop below and would otherwise
            // leave no mark.
            if (stroke.size() == 1) canvas_.putPixel(px(stroke[0].x), py(stroke[0].y), canvas_.color());
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                // Glyph strokes are one pixel wide whatever line style the caller has set. The
                // thickness is saved and put back because it belongs to the canvas and also
                // governs later lines and rectangles.
                const int thickness = canvas_.lineThickness();
                canvas_.setLineStyle(1);
                canvas_.line(px(stroke[i - 1].x), py(stroke[i - 1].y), px(stroke[i].x), py(stroke[i].y));
                canvas_.setLineStyle(thickness);
            }
        }
    }

    void drawUmlaut(const Composed& c, double penX, double baselineY) {
        const StrokeGlyph* g = font_.glyph(c.base);
        if (!g) return drawStandIn(c.code, penX, baselineY);
        drawGlyph(*g, penX, baselineY, scale_, 0);
        // Above the capital height for capitals, above the x-height for small letters.
        const bool capital = c.base >= 'A' && c.base <= 'Z';
        // The glyph grid grows downwards, so subtracting the baseline gives a negative offset,
        // which moves the dots up from baselineY.
        const double dotsY = baselineY + ((capital ? StrokeFont::capitalTop - 3 : -8) - StrokeFont::baseline) * scale_;
        const double middle = penX + g->advance() * scale_ / 2;
        // The minimum keeps the two dots apart at small scales. Scale 2 gives dots of 2 x 2 pixels
        // starting 6 either side of the middle; scale 0.5 gives single pixels 2 either side.
        const int gap = std::max(2, int(std::lround(3 * scale_)));
        const int size = std::max(1, int(std::lround(scale_)));
        for (int side : {-1, 1}) {
            const int x = int(std::lround(middle)) + side * gap;
            for (int dy = 0; dy < size; ++dy)
                for (int dx = 0; dx < size; ++dx)
                    canvas_.putPixel(x + dx, int(std::lround(dotsY)) + dy, canvas_.color());
        }
    }

    void drawFraction(const Fraction& f, double penX, double baselineY) {
        const StrokeGlyph* top = font_.glyph(f.numerator);
        const StrokeGlyph* bottom = font_.glyph(f.denominator);
        if (!top || !bottom) return drawStandIn(f.code, penX, baselineY);
        const double half = scale_ / 2;
        const double capital = (StrokeFont::baseline - StrokeFont::capitalTop) * scale_;
        // Raised by half the capital height, the numerator stands on the middle of the line, while
        // the denominator stands on the baseline and starts halfway across the character's width.
        drawGlyph(*top, penX, baselineY, half, capital / 2);
        drawGlyph(*bottom, penX + advance(f.code) / 2, baselineY, half, 0);
        const int thickness = canvas_.lineThickness();
        canvas_.setLineStyle(1);
        // The slash runs from capital height at 85% of the width down to the baseline at 15%,
        // leaning between the two digits.
        canvas_.line(int(std::lround(penX + advance(f.code) * 0.85)), int(std::lround(baselineY - capital)),
                     int(std::lround(penX + advance(f.code) * 0.15)), int(std::lround(baselineY)));
        canvas_.setLineStyle(thickness);
    }

    void drawStandIn(unsigned char code, double penX, double baselineY) {
        // Without a bitmap font nothing is drawn, but draw still moves the pen on, so the
        // character leaves a gap.
        if (!bitmap_) return;
        const int n = standInScale(scale_);
        const int left = int(std::lround(penX));
        // Puts the seventh of the eight rows on the baseline and lets the last hang below it. With
        // n = 2 and the baseline at 100, top is 87, row 6 covers 99 and 100, and row 7 covers 101
        // and 102.
        const int top = int(std::lround(baselineY)) - 7 * n + 1;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x)
                if (bitmap_->dot(code, x, y))
                    for (int by = 0; by < n; ++by)
                        for (int bx = 0; bx < n; ++bx)
                            canvas_.putPixel(left + x * n + bx, top + y * n + by, canvas_.color());
    }

    Canvas& canvas_;
    const ConsoleFont* bitmap_;
};

}  // namespace

int Canvas::textWidth(std::string_view text) const {
    if (const StrokeFont* font = strokeFontOf(fonts_, font_)) {
        const StrokeMetrics metrics(*font, unitsToPixels(font_, textSize_));
        double width = 0;
        // Fractional widths are summed and rounded once at the end, just as the pen moves while
        // drawing.
        for (unsigned char c : text) width += metrics.advance(c);
        return int(std::lround(width));
    }
    return int(text.size()) * cell * textSize_;
}

int Canvas::textHeight() const {
    // For a stroked font this is the height of the capitals alone, so descenders reach below it.
    if (strokeFontOf(fonts_, font_))
        return int(std::lround((StrokeFont::baseline - StrokeFont::capitalTop) * unitsToPixels(font_, textSize_)));
    return cell * textSize_;
}

void Canvas::outTextXY(int x, int y, std::string_view text) {
    // Alignment is worked out from the whole text before drawing. Centred on x = 320, a text 101
    // pixels wide starts at 320 - 50 = 270.
    const int width = textWidth(text);
    const int height = textHeight();
    const int left = horizontal_ == HorizontalJustify::left    ? x
                     : horizontal_ == HorizontalJustify::right ? x - width
                                                               : x - width / 2;
    const int top = vertical_ == VerticalJustify::top      ? y
                    : vertical_ == VerticalJustify::bottom ? y - height
                                                           : y - height / 2;
    if (const StrokeFont* font = strokeFontOf(fonts_, font_)) {
        StrokeWriter writer(*this, *font, fonts_.bitmap ? &*fonts_.bitmap : nullptr, unitsToPixels(font_, textSize_));
        double pen = left;
        // The writer wants the baseline, which is the bottom of the measured height because that
        // height ends where capitals stand.
        for (unsigned char c : text) pen = writer.draw(c, pen, top + height);
        return;
    }
    if (!fonts_.bitmap) return;
    const int n = textSize_;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char code = static_cast<unsigned char>(text[i]);
        // Each character takes a fixed 8 * n pixels: from left = 10 with n = 2, the fourth starts
        // at 10 + 3 * 16 = 58.
        const int cellLeft = left + int(i) * cell * n;
        for (int gy = 0; gy < cell; ++gy)
            for (int gx = 0; gx < cell; ++gx)
                if (fonts_.bitmap->dot(code, gx, gy))
                    for (int by = 0; by < n; ++by)
                        for (int bx = 0; bx < n; ++bx) putPixel(cellLeft + gx * n + bx, top + gy * n + by, colour_);
    }
}

}  // namespace graphics

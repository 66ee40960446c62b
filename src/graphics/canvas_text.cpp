// Text on the canvas: the 8 x 8 bitmap font at n x n blocks per dot, and the stroked fonts
// scaled from their grid; letters a stroked font lacks are composed from strokes, other
// characters taken from the bitmap font.
#include <algorithm>

#include "graphics/canvas.h"
#include "graphics/composed_letters.h"

namespace graphics {
namespace {

constexpr int cell = 8;

// Halves away from zero, as lround does; written out so that text needs no maths library.
int nearest(double v) {
    // Working on the magnitude makes the cast round down for either sign: -2.5 becomes 2.5, then
    // 3, then -3.
    const double magnitude = v < 0 ? -v : v;
    int whole = static_cast<int>(magnitude);
    if (magnitude - whole >= 0.5) ++whole;
    return v < 0 ? -whole : whole;
}

// Pixels per grid unit of a stroked font at sizes 1 to 10, Triplex; Small is drawn smaller.
constexpr double strokeSizeFactor[] = {0.5, 0.6, 0.75, 1.0, 1.33, 1.67, 2.0, 2.5, 3.0, 4.0};
constexpr double smallFontFactor = 0.35;
// Below this scale accents stop shrinking with their letter: an acute, 3 units high, still rises 2
// pixels.
constexpr double minAccentScale = 0.67;

// Vulgar fractions: numerator and denominator at half size around a slash.
struct Fraction {
    unsigned char code;
    char numerator;
    char denominator;
};
constexpr Fraction fractions[] = {{0xAB, '1', '2'}, {0xAC, '1', '4'}};

// Null sends the caller to the bitmap font, both when that font is selected and when the chosen
// stroked font is not loaded. Measuring and drawing both ask here, so they agree on the font. The
// pointer leads into the font set and is good only as long as that is.
const StrokeFont* strokeFontOf(const FontSet& fonts, TextFont font) {
    if (font == TextFont::triplex && fonts.triplex) return &*fonts.triplex;
    if (font == TextFont::small && fonts.small) return &*fonts.small;
    return nullptr;
}

double unitsToPixels(TextFont font, int size) {
    // Sizes outside the table take its nearest end: 0 counts as 1 and 12 as 10. Size 4 is one
    // pixel per unit, or 0.35 for the small font.
    const int index = std::clamp(size, 1, 10) - 1;
    return strokeSizeFactor[index] * (font == TextFont::small ? smallFontFactor : 1.0);
}

// The bitmap stand-in for a character a stroked font lacks, about as tall as its capitals.
int standInScale(double scale) {
    const double capital = (StrokeFont::baseline - StrokeFont::capitalTop) * scale;
    // Rounds down to whole blocks: a capital 20 pixels tall gives 2, a 16-pixel character. The
    // lower limit of 1 keeps the character visible in small text.
    return std::max(1, int(capital / 8.0));
}

const Fraction* fractionOf(unsigned char code) {
    for (const Fraction& f : fractions)
        if (f.code == code) return &f;
    return nullptr;
}

// Measures characters without needing a canvas. The writer derives from it, so the pen moves by
// the same advances that textWidth adds up.
class StrokeMetrics {
public:
    StrokeMetrics(const StrokeFont& font, double scale) : font_(font), scale_(scale) {}

    // Width in pixels of one character.
    double advance(unsigned char code) const {
        if (const StrokeGlyph* g = font_.glyph(code)) return g->advance() * scale_;
        if (const AccentedLetter* a = accentedLetter(code); a && font_.glyph(a->base)) return advance(a->base);
        if (const JoinedLetter* j = joinedLetter(code); j && font_.glyph(j->first) && font_.glyph(j->second))
            return advance(j->first) + advance(j->second) - joinOverlap * scale_;
        if (code == sharpSCode) return sharpS().advance() * scale_;
        if (fractionOf(code)) return advance('0') * 1.2;
        return cell * standInScale(scale_);
    }

protected:
    const StrokeFont& font_;
    double scale_;
};

// Draws one character at a time through the canvas's public operations, in its current colour.
// Positions stay fractional until a point becomes a pixel, so rounding does not add up along the
// text.
class StrokeWriter : public StrokeMetrics {
public:
    // weight: strokes side by side in a glyph of our own, as the font draws its stems
    StrokeWriter(Canvas& canvas, const StrokeFont& font, const ConsoleFont* bitmap, double scale, int weight)
        : StrokeMetrics(font, scale), canvas_(canvas), bitmap_(bitmap), weight_(weight) {}

    // Draws at the pen position (left end on the baseline) and returns the next position.
    double draw(unsigned char code, double penX, double baselineY) {
        if (const StrokeGlyph* g = font_.glyph(code)) {
            drawGlyph(*g, penX, baselineY, scale_, 0);
        } else if (const AccentedLetter* a = accentedLetter(code)) {
            drawAccented(*a, penX, baselineY);
        } else if (const JoinedLetter* j = joinedLetter(code)) {
            drawJoined(*j, penX, baselineY);
        } else if (code == sharpSCode) {
            for (int i = 0; i < weight_; ++i) {
                // Weight 3 gives offsets -1, 0 and 1, which the scale turns into pixels: 2 to
                // either side at scale 2. Weight 1 draws a single copy.
                const int offset = i - weight_ / 2;  // whole pixels either side of the pen
                drawGlyph(sharpS(), penX + offset * scale_, baselineY, scale_, 0);
            }
        } else if (const Fraction* f = fractionOf(code)) {
            drawFraction(*f, penX, baselineY);
        } else {
            drawStandIn(code, penX, baselineY);
        }
        return penX + advance(code);
    }

private:
    void drawGlyph(const StrokeGlyph& g, double penX, double baselineY, double scale, double lift) {
        // The glyph's left edge falls on the pen and its baseline on baselineY; lift raises it by
        // that many pixels. The whole sum is rounded at once, so a point shared by two segments
        // lands on the same pixel.
        auto px = [&](int gx) { return nearest(penX + (gx - g.left) * scale); };
        auto py = [&](int gy) { return nearest(baselineY - lift + (gy - StrokeFont::baseline) * scale); };
        for (const auto& stroke : g.strokes) {
            // A stroke of one point has no segment, so the loop below would leave it out.
            if (stroke.size() == 1) canvas_.putPixel(px(stroke[0].x), py(stroke[0].y), canvas_.color());
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                // Glyphs are built from one-pixel lines whatever line style is set. The style
                // belongs to the canvas, so the caller's thickness is put back.
                const int thickness = canvas_.lineThickness();
                canvas_.setLineStyle(1);
                canvas_.line(px(stroke[i - 1].x), py(stroke[i - 1].y), px(stroke[i].x), py(stroke[i].y));
                canvas_.setLineStyle(thickness);
            }
        }
    }

    // The glyph's rows in pixels at this pen position: its top and bottom.
    std::pair<int, int> rowsOf(const StrokeGlyph& g, double baselineY) const {
        // A glyph without strokes returns these start values, which puts an accent's foot far off
        // the canvas, where nothing is drawn.
        int top = 1 << 30, bottom = -(1 << 30);
        for (const auto& stroke : g.strokes)
            for (const StrokePoint& p : stroke) {
                // Must round as drawGlyph does with no lift, or the gap to the accent could be a
                // row off.
                const int y = nearest(baselineY + (p.y - StrokeFont::baseline) * scale_);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        return {top, bottom};
    }

    void drawAccented(const AccentedLetter& a, double penX, double baselineY) {
        const StrokeGlyph* plain = font_.glyph(a.base);
        if (!plain) return drawStandIn(a.code, penX, baselineY);
        // The dot has to go before the rows are measured, or the accent on an i would sit above
        // the missing dot instead of the stem.
        const StrokeGlyph g = accentBase(*plain, a.base);
        drawGlyph(g, penX, baselineY, scale_, 0);
        // One free pixel row at least between the letter and an accent above it; a cedilla
        // hangs from the letter's foot.
        const auto [top, bottom] = rowsOf(g, baselineY);
        // With the letter's top at row 40 the foot is row 38, and row 39 stays free.
        const int foot = accentBelow(a.accent) ? bottom : top - 2;
        // Grid x 0 counts as the letter's middle. With left at -9 and scale 2 it lies 18 pixels
        // right of the pen.
        drawAccent(a.accent, penX + (0 - g.left) * scale_, foot);
    }

    void drawAccent(Accent accent, double middle, int foot) {
        // Accents stay at least two or three pixels tall in small text.
        const double s = std::max(scale_, minAccentScale);
        // Dots follow the true scale, not the raised one: 3 pixels square at scale 2, and 1 pixel
        // at 0.35.
        const int dot = std::max(1, nearest(scale_ * 1.5));
        auto px = [&](const StrokePoint& p) { return nearest(middle + p.x * s); };
        // The foot is a whole row already and only the offset is rounded, so a point at y 0 lands
        // exactly on it and the free row is kept.
        auto py = [&](const StrokePoint& p) { return foot + nearest(p.y * s); };
        const int thickness = canvas_.lineThickness();
        canvas_.setLineStyle(1);
        for (const auto& stroke : accentStrokes(accent)) {
            if (stroke.size() == 1) {
                // Centres an odd-sized square on its point: a 3-pixel dot starts one pixel to the
                // left. It grows upwards from the foot, away from the letter.
                const int x = px(stroke[0]) - (dot - 1) / 2;
                for (int dy = 0; dy < dot; ++dy)
                    for (int dx = 0; dx < dot; ++dx) canvas_.putPixel(x + dx, foot - dy, canvas_.color());
            }
            for (std::size_t i = 1; i < stroke.size(); ++i)
                canvas_.line(px(stroke[i - 1]), py(stroke[i - 1]), px(stroke[i]), py(stroke[i]));
        }
        canvas_.setLineStyle(thickness);
    }

    void drawJoined(const JoinedLetter& j, double penX, double baselineY) {
        const StrokeGlyph* first = font_.glyph(j.first);
        const StrokeGlyph* second = font_.glyph(j.second);
        if (!first || !second) return drawStandIn(j.code, penX, baselineY);
        drawGlyph(*first, penX, baselineY, scale_, 0);
        // The overlap is the same one that advance subtracts, so the pair ends where the next
        // character starts. With a first letter 20 units wide at scale 2, the second starts 30
        // pixels in.
        drawGlyph(*second, penX + (first->advance() - joinOverlap) * scale_, baselineY, scale_, 0);
    }

    void drawFraction(const Fraction& f, double penX, double baselineY) {
        const StrokeGlyph* top = font_.glyph(f.numerator);
        const StrokeGlyph* bottom = font_.glyph(f.denominator);
        if (!top || !bottom) return drawStandIn(f.code, penX, baselineY);
        const double half = scale_ / 2;
        const double capital = (StrokeFont::baseline - StrokeFont::capitalTop) * scale_;
        // Half size and raised by half a capital, the numerator stands on the middle of the line
        // height; the denominator stays on the baseline and starts at half the width.
        drawGlyph(*top, penX, baselineY, half, capital / 2);
        drawGlyph(*bottom, penX + advance(f.code) / 2, baselineY, half, 0);
        const int thickness = canvas_.lineThickness();
        canvas_.setLineStyle(1);
        // The slash leans to the right: in a fraction 40 pixels wide it runs from x 34 at capital
        // height to x 6 on the baseline.
        canvas_.line(nearest(penX + advance(f.code) * 0.85), nearest(baselineY - capital),
                     nearest(penX + advance(f.code) * 0.15), nearest(baselineY));
        canvas_.setLineStyle(thickness);
    }

    void drawStandIn(unsigned char code, double penX, double baselineY) {
        // Without a bitmap font nothing is drawn, but draw still moves the pen, which leaves a gap
        // of the character's width.
        if (!bitmap_) return;
        const int n = standInScale(scale_);
        const int left = nearest(penX);
        // Puts the seventh of the eight rows on the baseline and the last below it. With n 2 and
        // baseline 100 the top is 87, rows one to seven fill 87 to 100, and the eighth fills 101
        // and 102.
        const int top = nearest(baselineY) - 7 * n + 1;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x)
                if (bitmap_->dot(code, x, y))
                    for (int by = 0; by < n; ++by)
                        for (int bx = 0; bx < n; ++bx)
                            canvas_.putPixel(left + x * n + bx, top + y * n + by, canvas_.color());
    }

    Canvas& canvas_;
    const ConsoleFont* bitmap_;
    int weight_;
};

}  // namespace

int Canvas::textWidth(std::string_view text) const {
    if (const StrokeFont* font = strokeFontOf(fonts_, font_)) {
        const StrokeMetrics metrics(*font, unitsToPixels(font_, textSize_));
        double width = 0;
        // Fractions are added up and rounded once at the end: three advances of 10.4 give 31, not
        // 30.
        for (unsigned char c : text) width += metrics.advance(c);
        return nearest(width);
    }
    return int(text.size()) * cell * textSize_;
}

// For a stroked font this is the height of a capital, so parts that hang below the baseline, such
// as a cedilla, lie outside the text's box.
int Canvas::textHeight() const {
    if (strokeFontOf(fonts_, font_))
        return nearest((StrokeFont::baseline - StrokeFont::capitalTop) * unitsToPixels(font_, textSize_));
    return cell * textSize_;
}

void Canvas::outTextXY(int x, int y, std::string_view text) {
    // The justification turns x and y into the box's top left corner, so the size must be known
    // first. Centring halves in whole pixels: x 320 with width 81 starts at 280.
    const int width = textWidth(text);
    const int height = textHeight();
    const int left = horizontal_ == HorizontalJustify::left    ? x
                     : horizontal_ == HorizontalJustify::right ? x - width
                                                               : x - width / 2;
    const int top = vertical_ == VerticalJustify::top      ? y
                    : vertical_ == VerticalJustify::bottom ? y - height
                                                           : y - height / 2;
    const DrawnText drawn{left, top, width, height, colour_, std::string(text)};
    // The box alone decides, so a different text or colour with the same box also replaces the old
    // entry. The new one goes to the end, which keeps the list in drawing order.
    std::erase_if(texts_, [&](const DrawnText& t) {
        return t.left == drawn.left && t.top == drawn.top && t.width == drawn.width && t.height == drawn.height;
    });
    if (!text.empty()) texts_.push_back(drawn);
    if (const StrokeFont* font = strokeFontOf(fonts_, font_)) {
        StrokeWriter writer(*this, *font, fonts_.bitmap ? &*fonts_.bitmap : nullptr, unitsToPixels(font_, textSize_),
                            font_ == TextFont::triplex ? 3 : 1);
        double pen = left;
        // The baseline lies one capital height below the top, so capitals fill the box from its
        // upper edge.
        for (unsigned char c : text) pen = writer.draw(c, pen, top + height);
        return;
    }
    // The text has been recorded by now, so it appears in texts() even when there is no bitmap
    // font to draw it with.
    if (!fonts_.bitmap) return;
    const int n = textSize_;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char code = static_cast<unsigned char>(text[i]);
        const int cellLeft = left + int(i) * cell * n;
        for (int gy = 0; gy < cell; ++gy)
            for (int gx = 0; gx < cell; ++gx)
                if (fonts_.bitmap->dot(code, gx, gy))
                    for (int by = 0; by < n; ++by)
                        for (int bx = 0; bx < n; ++bx) putPixel(cellLeft + gx * n + bx, top + gy * n + by, colour_);
    }
}

}  // namespace graphics

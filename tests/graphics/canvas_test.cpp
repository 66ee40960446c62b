/*
 * Draws on in-memory canvases and checks the pixels that come out. The shape tests use canvases a
 * few pixels wide, turn them into text with picture() and compare whole pictures, so a stray pixel
 * fails as surely as a missing one. The text tests use the standard fonts and measure the white
 * ink, by its surrounding box from inkBox() or by counting pixels. Colour, fill, line and text
 * style are state that a later draw call picks up, so they are set first, and a fresh canvas is
 * taken where old ink would disturb the result.
 */
#include "graphics/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using namespace graphics;

// Shape tests draw no text, so an empty set does; at namespace scope it outlives the canvases
// built from it.
const FontSet noFonts{};

// The canvas as rows of characters: '.' black, '#' white, 'r' red, 'o' any other colour.
std::string picture(const Canvas& c) {
    std::string out;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const auto p = c.pixel(x, y);
            // No expected picture holds an 'o', so a pixel in an unforeseen colour shows up as a
            // mismatch.
            out += p == black ? '.' : p == white ? '#' : p == red ? 'r' : 'o';
        }
        // The last row gets its newline too, so an expected picture must end in one.
        out += '\n';
    }
    return out;
}

struct Box {
    // Starts inside out, so the first matching pixel sets all four sides: a lone pixel at (20, 30)
    // gives {20, 30, 20, 30}.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    // Pixel columns start at 0, so right is still -1 only when no pixel matched.
    bool empty() const { return right < 0; }
};
// The smallest box around every pixel of this colour.
Box inkBox(const Canvas& c, std::uint8_t colour) {
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) == colour) {
                // The sides are inclusive: left 20 and right 35 mean 16 columns of ink.
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(Canvas, BarFillsBothCornersInclusiveWhicheverWayGiven) {
    // Both orders name the same two corners, so either way columns 2 to 5 of rows 1 to 3 are
    // filled, 4 x 3 pixels.
    for (auto [x1, y1, x2, y2] : {std::array{2, 1, 5, 3}, std::array{5, 3, 2, 1}}) {
        Canvas c(noFonts, 8, 5);
        c.setFillStyle(FillStyle::solid, white);
        c.bar(x1, y1, x2, y2);
        EXPECT_EQ(picture(c), "........\n"
                              "..####..\n"
                              "..####..\n"
                              "..####..\n"
                              "........\n");
    }
}

TEST(Canvas, BarBeyondTheEdgeIsCutAtTheCanvas) {
    Canvas c(noFonts, 4, 3);
    c.setFillStyle(FillStyle::solid, white);
    // Three of the four sides lie outside the 4 x 3 canvas; what remains is columns 2 and 3 of
    // rows 0 to 2.
    c.bar(2, -5, 640, 350);
    EXPECT_EQ(picture(c), "..##\n..##\n..##\n");
}

TEST(Canvas, CloseDotsAreSingleDotsOnBlackOverWhateverWasThere) {
    Canvas c(noFonts, 7, 5);
    c.setFillStyle(FillStyle::solid, red);
    // Red underneath shows that the gaps between the dots are painted black rather than left
    // alone.
    c.bar(0, 0, 6, 4);
    c.setFillStyle(FillStyle::closeDots, white);
    // Of this 5 x 3 area just (2, 2) and (4, 2) turn white; rows 1 and 3 get no dots.
    c.bar(1, 1, 5, 3);
    EXPECT_EQ(picture(c), "rrrrrrr\n"
                          "r.....r\n"
                          "r.#.#.r\n"
                          "r.....r\n"
                          "rrrrrrr\n");
}

TEST(Canvas, ThinLinesIncludeBothEnds) {
    Canvas c(noFonts, 6, 5);
    c.setColor(white);
    // Both ends count, so this diagonal sets four pixels, not three.
    c.line(0, 0, 3, 3);
    c.line(5, 0, 5, 4);
    c.line(1, 4, 3, 4);
    EXPECT_EQ(picture(c), "#....#\n"
                          ".#...#\n"
                          "..#..#\n"
                          "...#.#\n"
                          ".###.#\n");
}

TEST(Canvas, ThreePixelLinesGrowOnePixelToEitherSide) {
    Canvas c(noFonts, 9, 9);
    c.setColor(white);
    c.setLineStyle(3);
    // Covers rows 1 to 3 but still just columns 1 to 4: a line does not grow at its ends.
    c.line(1, 2, 4, 2);  // flat: up and down
    c.line(7, 1, 7, 6);  // steep: left and right
    EXPECT_EQ(picture(c), ".........\n"
                          ".####.###\n"
                          ".####.###\n"
                          ".####.###\n"
                          "......###\n"
                          "......###\n"
                          "......###\n"
                          ".........\n"
                          ".........\n");
}

// A wide outline covers one pixel on either side of the thin one, corners included.
TEST(Canvas, RectangleOutlinesInTheLineStyle) {
    Canvas thin(noFonts, 7, 6);
    thin.setColor(white);
    thin.rectangle(1, 1, 5, 4);
    EXPECT_EQ(picture(thin), ".......\n"
                             ".#####.\n"
                             ".#...#.\n"
                             ".#...#.\n"
                             ".#####.\n"
                             ".......\n");
    Canvas wide(noFonts, 11, 9);
    wide.setColor(white);
    wide.setLineStyle(3);
    // Because wide lines do not grow at their ends, four plain ones would lack the corner pixels,
    // such as (1, 1). The full frame runs from (1, 1) to (9, 7) and leaves a hole at x 4 to 6 of
    // row 4.
    wide.rectangle(2, 2, 8, 6);
    EXPECT_EQ(picture(wide), "...........\n"
                             ".#########.\n"
                             ".#########.\n"
                             ".#########.\n"
                             ".###...###.\n"
                             ".#########.\n"
                             ".#########.\n"
                             ".#########.\n"
                             "...........\n");
}

TEST(Canvas, Bar3dHasItsFrontOutlinedAndSideAndTopFacesToTheUpperRight) {
    Canvas c(noFonts, 12, 10);
    c.setFillStyle(FillStyle::solid, red);
    c.setColor(white);
    // The front spans (1, 4) to (6, 8). Depth 3 moves its corners 3 right and 3 up, so the back
    // edge of the top runs from (4, 1) to (9, 1) and the side's back edge from (9, 1) down to (9,
    // 5). The fill stays inside the front; the top and side are outlines.
    c.bar3d(1, 4, 6, 8, 3, true);
    EXPECT_EQ(picture(c), "............\n"
                          "....######..\n"
                          "...#....##..\n"
                          "..#....#.#..\n"
                          ".######..#..\n"
                          ".#rrrr#..#..\n"
                          ".#rrrr#.#...\n"
                          ".#rrrr##....\n"
                          ".######.....\n"
                          "............\n");
    Canvas noTop(noFonts, 12, 10);
    noTop.setFillStyle(FillStyle::solid, red);
    noTop.setColor(white);
    // Without the top, its left slant through (2, 3) and its back edge through (5, 1) must be
    // missing.
    noTop.bar3d(1, 4, 6, 8, 3, false);
    EXPECT_EQ(noTop.pixel(2, 3), black);
    EXPECT_EQ(noTop.pixel(5, 1), black);
    EXPECT_EQ(noTop.pixel(9, 1), white);  // the side face stays
}

// Full block (219) fills its whole 8 x 8 cell, so the ink shows the text's cell exactly.
TEST(CanvasText, BitmapTextSitsAtItsAlignmentPoint) {
    const FontSet& fonts = standardFonts();
    ASSERT_TRUE(fonts.bitmap);
    struct Case {
        int size;
        HorizontalJustify h;
        VerticalJustify v;
        int x, y;
        Box expected;
    };
    // Two cells are 16 x 8 pixels times the size. Right-justified at 630 they cover 630 - 16 = 614
    // to 629, so the point itself lies just past the ink; centred on 343 they cover 343 - 4 = 339
    // to 346. At size 5 the text is 80 x 40, hence 315 to 394 and 50 to 89.
    const Case cases[] = {
        {1, HorizontalJustify::left, VerticalJustify::top, 20, 30, {20, 30, 35, 37}},
        {1, HorizontalJustify::right, VerticalJustify::centre, 630, 343, {614, 339, 629, 346}},
        {1, HorizontalJustify::right, VerticalJustify::top, 100, 10, {84, 10, 99, 17}},
        {5, HorizontalJustify::right, VerticalJustify::centre, 395, 70, {315, 50, 394, 89}},
        {5, HorizontalJustify::left, VerticalJustify::top, 0, 0, {0, 0, 79, 39}},
    };
    for (const Case& k : cases) {
        Canvas c(fonts);
        c.setColor(white);
        c.setTextStyle(TextFont::bitmap8x8, k.size);
        c.setTextJustify(k.h, k.v);
        c.outTextXY(k.x, k.y, "\xDB\xDB");
        const Box b = inkBox(c, white);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array{b.left, b.top, b.right, b.bottom}),
                  (std::array{k.expected.left, k.expected.top, k.expected.right, k.expected.bottom}))
            << "size " << k.size << " at " << k.x << "," << k.y;
        EXPECT_EQ(c.textWidth("\xDB\xDB"), 16 * k.size);
    }
}

TEST(CanvasText, TextHasNoBackgroundAndUsesTheCurrentColour) {
    Canvas c(standardFonts());
    c.setFillStyle(FillStyle::solid, red);
    c.bar(0, 0, 639, 349);
    c.setColor(white);
    c.outTextXY(10, 10, "I");
    const Box b = inkBox(c, white);
    // Needed because the loop below would also pass on a canvas that stayed all red.
    ASSERT_FALSE(b.empty());
    for (int y = 10; y < 18; ++y)
        for (int x = 10; x < 18; ++x) EXPECT_TRUE(c.pixel(x, y) == red || c.pixel(x, y) == white);
    EXPECT_EQ(c.pixel(10, 10), red) << "the left column of an I is empty";
}

// A capital H spans exactly from the capital top to the baseline.
TEST(CanvasText, StrokedTextSitsAtItsAlignmentPoint) {
    const FontSet& fonts = standardFonts();
    ASSERT_TRUE(fonts.triplex && fonts.small);
    for (auto [font, size] : {std::pair{TextFont::triplex, 1}, {TextFont::triplex, 4}, {TextFont::small, 4}}) {
        Canvas c(fonts);
        c.setColor(white);
        c.setTextStyle(font, size);
        // Measured after setTextStyle, since height and width depend on the font and size in
        // force.
        const int h = c.textHeight();
        const int w = c.textWidth("HH");
        // The checks below allow a pixel or a quarter of the width, which would prove little on
        // tiny text.
        ASSERT_GT(h, 4);
        c.setTextJustify(HorizontalJustify::right, VerticalJustify::centre);
        c.outTextXY(400, 200, "HH");
        Box b = inkBox(c, white);
        EXPECT_LE(b.right, 400);
        // A quarter of the width of "HH" is half an H, enough room for the blank margin beside the
        // letter.
        EXPECT_GE(b.right, 400 - w / 4) << "the right end is near the point";
        EXPECT_GE(b.left, 400 - w);
        // With a height of 13, say, the top is expected at 200 - 6 = 194 and the baseline at 194 +
        // 13 = 207, give or take one for rounding.
        EXPECT_NEAR(b.top, 200 - h / 2, 1);
        EXPECT_NEAR(b.bottom, 200 - h / 2 + h, 1);

        // A second canvas, because inkBox() would otherwise span both texts.
        Canvas left(fonts);
        left.setColor(white);
        left.setTextStyle(font, size);
        left.setTextJustify(HorizontalJustify::left, VerticalJustify::top);
        left.outTextXY(100, 50, "HH");
        b = inkBox(left, white);
        EXPECT_GE(b.left, 100);
        EXPECT_LE(b.left, 100 + w / 4);
        EXPECT_NEAR(b.top, 50, 1);
        EXPECT_NEAR(b.bottom, 50 + h, 1);
    }
}

TEST(CanvasText, StrokedFontsKeepTheirProportions) {
    Canvas c(standardFonts());
    c.setTextStyle(TextFont::triplex, 1);
    const int triplex1 = c.textHeight();
    c.setTextStyle(TextFont::triplex, 4);
    const int triplex4 = c.textHeight();
    c.setTextStyle(TextFont::small, 4);
    const int small4 = c.textHeight();
    // Rows of the pictures: triplex 1 lines 15 px apart, small 4 lines 10 px apart.
    EXPECT_LT(triplex1, 15);
    EXPECT_GT(triplex1, 8);
    EXPECT_LT(small4, 10);
    EXPECT_GT(small4, 5);
    // Size 4 must be clearly larger, though not by an exact factor: a height of 12 at size 1 asks
    // for more than 20 here.
    EXPECT_GT(triplex4, 2 * triplex1 - 4);
}

TEST(CanvasText, UmlautsAndSharpSInAStrokedFontDrawMoreThanTheirPlainLetters) {
    const FontSet& fonts = standardFonts();
    // Counts the white pixels of a text drawn on its own canvas at a fixed place, so that two
    // counts differ by the glyphs alone.
    auto inkOf = [&](std::string_view text) {
        Canvas c(fonts);
        c.setColor(white);
        c.setTextStyle(TextFont::triplex, 1);
        c.outTextXY(100, 100, text);
        return std::count(c.pixels().begin(), c.pixels().end(), white);
    };
    // The codes are CP437: 0x84 is ä, 0x9A is Ü, 0xE1 is ß and 0xAB is ½.
    EXPECT_GT(inkOf("\x84"), inkOf("a"));
    EXPECT_GT(inkOf("\x9A"), inkOf("U"));
    EXPECT_GT(inkOf("\xE1"), 0);
    EXPECT_GT(inkOf("3\xAB\""), inkOf("3\""));
}

TEST(CanvasText, AMissingStrokedFontFallsBackToTheBitmapFont) {
    // The stroked fonts stay unset, which is the case under test.
    FontSet bitmapOnly;
    bitmapOnly.bitmap = standardFonts().bitmap;
    ASSERT_TRUE(bitmapOnly.bitmap);
    Canvas stroked(bitmapOnly), bitmap(bitmapOnly);
    // Pointers, so that the loop sets up the two canvases themselves and not copies.
    for (Canvas* c : {&stroked, &bitmap}) {
        c->setColor(white);
        // Right and centre justification depend on the text's measured size, so the fallback has
        // to measure with the bitmap font as well as draw with it.
        c->setTextJustify(HorizontalJustify::right, VerticalJustify::centre);
    }
    stroked.setTextStyle(TextFont::triplex, 1);
    bitmap.setTextStyle(TextFont::bitmap8x8, 1);
    stroked.outTextXY(470, 172, "Datum: \x84");
    bitmap.outTextXY(470, 172, "Datum: \x84");
    EXPECT_TRUE(stroked == bitmap);
    // Two blank canvases would be equal too; this demands real ink.
    EXPECT_GT(std::count(stroked.pixels().begin(), stroked.pixels().end(), white), 20);
}

}  // namespace

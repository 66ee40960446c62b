/*
 * Checks the drawing canvas pixel by pixel: bars, lines, outlines, text in bitmap and stroked
 * fonts, and the list of texts still to be seen. Shape tests draw on a tiny canvas without fonts
 * and compare it with a picture in characters. Text tests use the standard fonts and measure the
 * ink instead, by its bounding box, its rows or its pixel count. For accented letters, the
 * accented and the plain text are drawn at the same place on two canvases, and the pixels that
 * differ are taken as the accent.
 */
#include "graphics/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using namespace graphics;

// For the shape tests, which write no text and so do not depend on fonts being there.
const FontSet noFonts{};

// The canvas as rows of characters: '.' black, '#' white, 'r' red, 'o' any other colour.
std::string picture(const Canvas& c) {
    // Each row ends with a line break, the last one too, so an expected picture needs one after
    // its last row. A canvas 4 wide and 3 high gives 15 characters.
    std::string out;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const auto p = c.pixel(x, y);
            out += p == black ? '.' : p == white ? '#' : p == red ? 'r' : 'o';
        }
        out += '\n';
    }
    return out;
}

// Edges are inclusive: 8 pixels from column 20 on are left 20, right 27. The start values are
// inside out, so the first pixel found sets all four edges; right stays -1 when none is found, and
// that is what empty() tests.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};
// The smallest box around every pixel of this colour.
Box inkBox(const Canvas& c, std::uint8_t colour) {
    // Without a pixel of this colour the box is returned as it starts. Check empty() before using
    // left or top, which are then 1 << 30.
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y) == colour) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(Canvas, BarFillsBothCornersInclusiveWhicheverWayGiven) {
    // The same two corners in either order. Columns 2 to 5 and rows 1 to 3 make 4 x 3 pixels,
    // where an exclusive end would give 3 x 2.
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
    // Only columns 2 and 3 of the wanted 2 to 640 exist, and rows 0 to 2 of -5 to 350. The rest
    // has to be dropped, not wrapped into another row.
    c.bar(2, -5, 640, 350);
    EXPECT_EQ(picture(c), "..##\n..##\n..##\n");
}

TEST(Canvas, CloseDotsAreSingleDotsOnBlackOverWhateverWasThere) {
    Canvas c(noFonts, 7, 5);
    c.setFillStyle(FillStyle::solid, red);
    c.bar(0, 0, 6, 4);
    // The pattern paints its gaps as well: of the 15 pixels in this bar two turn white and 13
    // black, and no red shows through. The red border proves that nothing outside the bar is
    // touched.
    c.setFillStyle(FillStyle::closeDots, white);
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
    // From 0 to 3 inclusive is four pixels. The three calls cover a diagonal, a vertical and a
    // horizontal line, each checked at both ends.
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
    // Width is added across the line, not along it. The flat line at row 2 fills rows 1 to 3 but
    // still runs from column 1 to 4; the steep one at column 7 fills columns 6 to 8, rows 1 to 6.
    c.setLineStyle(3);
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
    // Four separate wide lines would not be enough: the top one starts at column 2 and the left
    // one at row 2, which leaves (1, 1) empty. The picture asks for full corners, so the outline
    // covers columns 1 to 9 and rows 1 to 7.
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
    // Depth 3 moves the back edges 3 right and 3 up: the front's top right corner (6, 4) goes to
    // (9, 1) and its bottom right (6, 8) to (9, 5). Only the front is filled with red; the side
    // and top faces are outlines.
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
    noTop.bar3d(1, 4, 6, 8, 3, false);
    // Both pixels belong to the top face alone: (2, 3) lies on its left slant from (1, 4) to (4,
    // 1), and (5, 1) on its back edge.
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
    // Two blocks are 16 x 8 pixels times the size. Right aligned, the point is one past the last
    // column: 630 gives columns 614 to 629. Centred, half the height lies above it: 343 - 4 = 339,
    // down to 346. At size 5 the text is 80 x 40, so 395 and 70 give 315 to 394 and 50 to 89.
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
        c.outTextXY(k.x, k.y, "██"_cp);
        const Box b = inkBox(c, white);
        // Box has no comparison of its own, so the edges are compared as arrays.
        EXPECT_EQ((std::array{b.left, b.top, b.right, b.bottom}),
                  (std::array{k.expected.left, k.expected.top, k.expected.right, k.expected.bottom}))
            << "size " << k.size << " at " << k.x << "," << k.y;
        EXPECT_EQ(c.textWidth("██"_cp), 16 * k.size);
    }
}

TEST(CanvasText, TextHasNoBackgroundAndUsesTheCurrentColour) {
    // Text style and alignment are left as a new canvas has them. The loop below takes that to be
    // an 8 x 8 cell with its top left corner at the point.
    Canvas c(standardFonts());
    c.setFillStyle(FillStyle::solid, red);
    c.bar(0, 0, 639, 349);
    c.setColor(white);
    c.outTextXY(10, 10, "I");
    const Box b = inkBox(c, white);
    ASSERT_FALSE(b.empty());
    // A painted background would show up as a third colour somewhere in the cell.
    for (int y = 10; y < 18; ++y)
        for (int x = 10; x < 18; ++x) EXPECT_TRUE(c.pixel(x, y) == red || c.pixel(x, y) == white);
    EXPECT_EQ(c.pixel(10, 10), red) << "the left column of an I is empty";
}

// A capital H spans exactly from the capital top to the baseline.
TEST(CanvasText, StrokedTextSitsAtItsAlignmentPoint) {
    const FontSet& fonts = standardFonts();
    ASSERT_TRUE(fonts.triplex && fonts.small);
    // Only the first pair names its type; the element type of the list is deduced from it.
    for (auto [font, size] : {std::pair{TextFont::triplex, 1}, {TextFont::triplex, 4}, {TextFont::small, 4}}) {
        Canvas c(fonts);
        c.setColor(white);
        c.setTextStyle(font, size);
        // The height and width are asked of the canvas and not written down, so the checks follow
        // the font's own measures. The minimum height below keeps a collapsed font from passing.
        const int h = c.textHeight();
        const int w = c.textWidth("HH");
        ASSERT_GT(h, 4);
        c.setTextJustify(HorizontalJustify::right, VerticalJustify::centre);
        c.outTextXY(400, 200, "HH");
        Box b = inkBox(c, white);
        EXPECT_LE(b.right, 400);
        // Strokes need not reach the edge of their advance width, so the right end may fall short
        // of the point by up to a quarter of the text's width.
        EXPECT_GE(b.right, 400 - w / 4) << "the right end is near the point";
        EXPECT_GE(b.left, 400 - w);
        // Integer division: a height of 21 puts the top at 200 - 10 = 190. The baseline is then
        // expected h rows further down, give or take one for rounding.
        const int centredTop = 200 - h / 2;  // centred in whole pixels
        EXPECT_NEAR(b.top, centredTop, 1);
        EXPECT_NEAR(b.bottom, centredTop + h, 1);

        // A second canvas, because inkBox() would otherwise put one box around both texts.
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
    // This height has to come out between 9 and 14, below the 15 pixel line distance, or lines of
    // text would run into each other. For the small font at size 4 the range is 6 to 9.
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
    // The size number is not taken as a plain factor: size 4 need only be about twice as high as
    // size 1. With a height of 12 at size 1, anything above 20 passes.
    EXPECT_GT(triplex4, 2 * triplex1 - 4);
}

TEST(CanvasText, UmlautsAndSharpSInAStrokedFontDrawMoreThanTheirPlainLetters) {
    const FontSet& fonts = standardFonts();
    auto inkOf = [&](std::string_view text) {
        // A fresh canvas for each text, so that the count holds the ink of this text only.
        Canvas c(fonts);
        c.setColor(white);
        c.setTextStyle(TextFont::triplex, 1);
        c.outTextXY(100, 100, text);
        return std::count(c.pixels().begin(), c.pixels().end(), white);
    };
    EXPECT_GT(inkOf("ä"_cp), inkOf("a"));
    EXPECT_GT(inkOf("Ü"_cp), inkOf("U"));
    // This letter has no plain letter to compare with, so any ink will do here; its shape is
    // checked in a later test.
    EXPECT_GT(inkOf("ß"_cp), 0);
    EXPECT_GT(inkOf("3½\""_cp), inkOf("3\""));
}

// Rows of ink of one colour in the columns left..right (inclusive), top to bottom.
std::vector<int> inkRows(const Canvas& c, int left, int right) {
    // It looks for white only. A row appears once however many pixels it has, so front() and
    // back() are the top and bottom of the ink, and a size smaller than their distance plus one
    // means an empty row between.
    std::vector<int> rows;
    for (int y = 0; y < c.height(); ++y)
        for (int x = std::max(left, 0); x <= right && x < c.width(); ++x)
            if (c.pixel(x, y) == white) {
                rows.push_back(y);
                // Without this a row would be listed once per pixel, and the check for gaps by the
                // number of rows would fail.
                break;
            }
    return rows;
}

struct StrokedSize {
    TextFont font;
    int size;
};
// Every stroked font and size the pictures use.
constexpr StrokedSize pictureSizes[] = {{TextFont::triplex, 1}, {TextFont::triplex, 4}, {TextFont::small, 4}};

// Makes a new canvas with nothing but this text on it. Texts compared pixel by pixel must be
// written at the same point. The canvas keeps its text style, so callers go on to ask it for text
// widths in the same font.
Canvas written(const StrokedSize& s, std::string_view text, int x = 100, int y = 100) {
    Canvas c(standardFonts());
    c.setColor(white);
    c.setTextStyle(s.font, s.size);
    c.outTextXY(x, y, text);
    return c;
}

// "Müller Groß Süd": the ü written over the plain u adds only dots above it, with a free
// row between; the ß is a stroked letter as tall as the l and standing on the same baseline.
TEST(CanvasText, GermanLettersAreStrokedWithTheirDotsClearOfTheLetter) {
    ASSERT_TRUE(standardFonts().triplex && standardFonts().small);
    // In CP437 each letter is one byte, so positions in the string count letters: the umlauts are
    // at 1 and at 13, which is size() - 2. The sharp s stays in the plain text too, and so only
    // the dots differ.
    const std::string umlauts = "Müller Groß Süd"_cp.data();
    const std::string plain = "Muller Groß Sud"_cp.data();
    for (const StrokedSize& s : pictureSizes) {
        const std::string what =
            std::string(s.font == TextFont::triplex ? "triplex " : "small ") + std::to_string(s.size);
        const Canvas withDots = written(s, umlauts), without = written(s, plain);
        // If the widths differed, the letters after the first umlaut would be shifted and the
        // comparison by pixel would mean nothing, hence the hard stop.
        ASSERT_EQ(withDots.textWidth(umlauts), without.textWidth(plain)) << what;
        for (std::size_t at : {std::size_t(1), umlauts.size() - 2}) {
            // the u's columns: from the end of the text before it to the start of the text after it
            const int left = 100 + withDots.textWidth(umlauts.substr(0, at));
            // The width up to and including the letter, less one, as the column is inclusive. If
            // "M" were 20 wide and the two letters together 36, the columns would be 120 to 135.
            const int right = 100 + withDots.textWidth(umlauts.substr(0, at + 1)) - 1;
            int letterTop = 1 << 30, dotsBottom = -1, dots = 0;
            for (int y = 0; y < withDots.height(); ++y)
                for (int x = left; x <= right; ++x) {
                    // a is the text with dots, b the plain one. Pixels in a alone are counted as
                    // dots; pixels in b alone would mean that the umlaut is not drawn over the
                    // plain letter.
                    const bool a = withDots.pixel(x, y) == white, b = without.pixel(x, y) == white;
                    EXPECT_FALSE(b && !a) << what << ": the u lost a pixel at " << x << "," << y;
                    if (b) letterTop = std::min(letterTop, y);
                    if (a && !b) dotsBottom = std::max(dotsBottom, y), ++dots;
                }
            EXPECT_GE(dots, 2) << what << ": no dots over the u at " << at;
            // With the top of the u at row 108 the lowest dot may be at 106, so that row 107 stays
            // free.
            EXPECT_LE(dotsBottom, letterTop - 2) << what << ": dots touch the u at " << at;
            const std::vector<int> rows = inkRows(withDots, left, right);
            EXPECT_TRUE(std::find(rows.begin(), rows.end(), letterTop - 1) == rows.end()) << what;
        }
        // The sharp s is the byte E1 in CP437.
        const std::size_t sharp = umlauts.find('\xE1');
        const int sLeft = 100 + withDots.textWidth(umlauts.substr(0, sharp));
        const int sRight = 100 + withDots.textWidth(umlauts.substr(0, sharp + 1)) - 1;
        // Written at the same height as the words, so its top and bottom rows can be compared with
        // those of the sharp s directly.
        const Canvas l = written(s, "l");
        const Box lBox = inkBox(l, white);
        const std::vector<int> sRows = inkRows(withDots, sLeft, sRight);
        ASSERT_FALSE(sRows.empty()) << what;
        EXPECT_NEAR(sRows.front(), lBox.top, 1) << what << ": the sharp s is not as tall as the l";
        EXPECT_NEAR(sRows.back(), lBox.bottom, 1) << what << ": the sharp s is not on the baseline";
        // no gaps inside the letter, as an 8 x 8 stand-in of other proportions would leave
        EXPECT_EQ(sRows.back() - sRows.front() + 1, int(sRows.size())) << what;
    }
}

// Every accented letter of CP437 is its plain letter (an i without its dot) and an accent
// drawn apart from it: above with a free row between, or a cedilla below the baseline.
TEST(CanvasText, AccentedLettersAreThePlainLetterAndAStrokedAccentApartFromIt) {
    // One CP437 letter with the plain letter under it, and whether its accent hangs below. The
    // codes 91 and 92 are ligatures without a single plain letter and have no entry.
    struct Letter {
        unsigned char code;
        char base;
        bool below;
    } letters[] = {
        {0x80, 'C', true},  {0x81, 'u', false}, {0x82, 'e', false}, {0x83, 'a', false}, {0x84, 'a', false},
        {0x85, 'a', false}, {0x86, 'a', false}, {0x87, 'c', true},  {0x88, 'e', false}, {0x89, 'e', false},
        {0x8A, 'e', false}, {0x8B, 'i', false}, {0x8C, 'i', false}, {0x8D, 'i', false}, {0x8E, 'A', false},
        {0x8F, 'A', false}, {0x90, 'E', false}, {0x93, 'o', false}, {0x94, 'o', false}, {0x95, 'o', false},
        {0x96, 'u', false}, {0x97, 'u', false}, {0x98, 'y', false}, {0x99, 'O', false}, {0x9A, 'U', false},
        {0xA0, 'a', false}, {0xA1, 'i', false}, {0xA2, 'o', false}, {0xA3, 'u', false}, {0xA4, 'n', false},
        {0xA5, 'N', false},
    };
    for (const StrokedSize& s : pictureSizes)
        for (const Letter& k : letters) {
            const std::string what = std::to_string(int(s.font)) + "/" + std::to_string(s.size) + " " + k.base;
            const Canvas accented = written(s, std::string(1, char(k.code)));
            const Canvas plain = written(s, std::string(1, k.base));
            EXPECT_EQ(accented.textWidth(std::string(1, char(k.code))), plain.textWidth(std::string(1, k.base)));
            // an i's body ends at the x-height, where a u's does
            const Box base = k.base == 'i' ? inkBox(written(s, "u"), white) : inkBox(plain, white);
            int extraTop = 1 << 30, extraBottom = -1, common = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    const bool a = accented.pixel(x, y) == white, b = plain.pixel(x, y) == white;
                    // Ink found in both pictures stands for the letter itself, ink in the accented
                    // one alone for the accent. Where an accent covers the dot of a plain i, that
                    // part counts as common.
                    common += a && b;
                    if (a && !b) extraTop = std::min(extraTop, y), extraBottom = std::max(extraBottom, y);
                }
            ASSERT_GE(extraBottom, 0) << what << ": no accent";
            EXPECT_GT(common, 5) << what << ": the plain letter is not there";
            if (k.below) {
                // With the baseline at row 120 the cedilla has to reach row 122 or lower.
                EXPECT_GE(extraBottom, base.bottom + 2) << what << ": the cedilla does not hang below";
            } else {
                // The same free row as for the umlauts: a letter that starts at row 108 needs its
                // accent to end at 106 or higher.
                EXPECT_LE(extraBottom, base.top - 2) << what << ": the accent touches the letter";
                // Dots may be flat, a single row of ink. Other accents have to reach at least
                // three rows above the letter, such as row 105 for a letter that starts at 108.
                const bool dots = std::string_view("üäëïÄöÿÖÜ"_cp).find(char(k.code)) != std::string_view::npos;
                if (!dots) {
                    EXPECT_LT(extraTop, base.top - 2) << what << ": the accent is flat";
                }
            }
        }
}

// The canvas keeps the texts to be seen: where each was drawn (its box as aligned), in which
// colour; drawn again at its place it is there once, under a bar drawn later it is gone.
TEST(CanvasText, TheTextsToBeSeenAreKeptWithTheirBoxes) {
    Canvas c(standardFonts());
    // Black on a canvas that is still black changes no pixel, yet the text is expected in the
    // list: it records what was written, not what stands out.
    c.setColor(black);
    c.setTextJustify(HorizontalJustify::right, VerticalJustify::centre);
    c.outTextXY(100, 50, "Name");  // 8 x 8: 32 wide, its right end at 100, centred on 50
    c.setColor(lightCyan);
    c.setTextJustify(HorizontalJustify::left, VerticalJustify::top);
    c.outTextXY(200, 100, "Datum");
    c.outTextXY(200, 100, "Datum");
    // An empty text must leave no entry, and the repeated "Datum" above must not add one, which
    // makes two entries in all.
    c.outTextXY(300, 300, "");
    ASSERT_EQ(c.texts().size(), 2u);
    // Left edge, top, width, height. Right aligned at 100, four letters of 8 pixels start at 100 -
    // 32 = 68; centred on 50, the top is 50 - 4 = 46.
    EXPECT_EQ(c.texts()[0], (DrawnText{68, 46, 32, 8, black, "Name"}));
    EXPECT_EQ(c.texts()[1], (DrawnText{200, 100, 40, 8, lightCyan, "Datum"}));
    c.setFillStyle(FillStyle::solid, white);
    // Its last column is 50 and the box of "Name" starts at 68, so the entry stays.
    c.bar(0, 0, 50, 50);  // beside the middle of "Name" (84, 50)
    EXPECT_EQ(c.texts().size(), 2u);
    // This bar hides only columns 80 to 90 of the text's 68 to 99, but its middle is among them,
    // and the whole entry has to go.
    c.bar(80, 45, 90, 55);  // over it
    ASSERT_EQ(c.texts().size(), 1u);
    EXPECT_EQ(c.texts()[0].text, "Datum");
    c.setColor(black);
    c.outTextXY(200, 100, "Datum");  // the same box again, in another colour: drawn over
    ASSERT_EQ(c.texts().size(), 1u);
    // The later colour replaces the earlier one in the single entry.
    EXPECT_EQ(c.texts()[0].colour, black);
}

TEST(CanvasText, AMissingStrokedFontFallsBackToTheBitmapFont) {
    // Only the bitmap font is filled in, so the request for the triplex font below finds none.
    FontSet bitmapOnly;
    bitmapOnly.bitmap = standardFonts().bitmap;
    ASSERT_TRUE(bitmapOnly.bitmap);
    Canvas stroked(bitmapOnly), bitmap(bitmapOnly);
    // Pointers, so that the settings reach the two canvases and not copies of them.
    for (Canvas* c : {&stroked, &bitmap}) {
        c->setColor(white);
        c->setTextJustify(HorizontalJustify::right, VerticalJustify::centre);
    }
    stroked.setTextStyle(TextFont::triplex, 1);
    bitmap.setTextStyle(TextFont::bitmap8x8, 1);
    stroked.outTextXY(470, 172, "Datum: ä"_cp);
    bitmap.outTextXY(470, 172, "Datum: ä"_cp);
    EXPECT_TRUE(stroked == bitmap);
    // Two empty canvases would be equal as well; this makes sure that the text was drawn.
    EXPECT_GT(std::count(stroked.pixels().begin(), stroked.pixels().end(), white), 20);
}

}  // namespace

/*
 * Loads console fonts and checks which glyph each CP437 code ends up with. The first group of
 * tests writes small PSF files into a directory of its own, so names, glyphs and Unicode tables
 * are under the test's control. The second group loads the fonts installed on the machine and
 * checks properties of their shapes, so it fails where those fonts are missing. Both read the
 * result through hasGlyph, glyphRows and the drawings made by rowsOf.
 */
#include "graphics/console_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "graphics/psf_font_builder.h"

using graphics::ConsoleFont;
using graphics::loadConsoleFont;
using namespace graphics_test;

namespace {

// Process id and test name together name the directory, so tests run in parallel processes do not
// see each other's fonts. TearDown removes it with its contents, even when an assertion in the
// test has failed.
class FontDirectory : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("console_fonts_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const char* name) const { return (dir / name).string(); }
};

// Draws one glyph as text, a line for each row and '#' for each set dot, so a failed comparison
// prints both shapes.
std::string rowsOf(const ConsoleFont& font, unsigned char code) {
    std::string picture;
    for (int y = 0; y < font.cellHeight(); ++y) {
        for (int x = 0; x < font.cellWidth(); ++x) picture += font.dot(code, x, y) ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

TEST_F(FontDirectory, CodesMapThroughTheUnicodeTable) {
    // Glyph 0 has no code point, and the others sit at positions unrelated to their codes, so a
    // lookup by position would fail. A byte is one row with the leftmost dot in the high bit: 0x18
    // is 00011000, drawn ...##... below.
    std::vector<GlyphEntry> glyphs(4);
    glyphs[1] = {{0x18, 0x24, 0x42, 0x7E, 0x42, 0x42, 0, 0}, {U'A'}, {}};
    glyphs[2] = {{0x42, 0x18, 0x24, 0x42, 0x7E, 0x42, 0, 0}, {U'\u00C4'}, {}};  // Ä is 0x8E
    glyphs[3] = {{0, 0, 0, 0xFF, 0, 0, 0, 0}, {U'\u2500'}, {}};                 // ─ is 0xC4
    writeGzip(file("Uni2-VGA8.psf.gz"), psf1(8, glyphs));
    auto font = loadConsoleFont(8, 8, dir.string());
    ASSERT_TRUE(font);
    EXPECT_EQ(font->cellWidth(), 8);
    EXPECT_EQ(font->cellHeight(), 8);
    EXPECT_TRUE(font->hasGlyph('A'));
    EXPECT_TRUE(font->hasGlyph(0x8E));
    EXPECT_TRUE(font->hasGlyph(0xC4));
    EXPECT_FALSE(font->hasGlyph('B'));
    EXPECT_EQ(rowsOf(*font, 0x8E), ".#....#.\n"
                                   "...##...\n"
                                   "..#..#..\n"
                                   ".#....#.\n"
                                   ".######.\n"
                                   ".#....#.\n"
                                   "........\n"
                                   "........\n");
    EXPECT_EQ(font->glyphRows(0xC4)[3], 0xFF);
    for (std::uint8_t row : font->glyphRows('B')) EXPECT_EQ(row, 0);  // no glyph: blank
}

TEST_F(FontDirectory, MissingGlyphsComeFromANeighbouringSizeScaledToTheCell) {
    std::vector<GlyphEntry> small(2);
    small[1] = {{0x18, 0x24, 0x42, 0x7E, 0x42, 0x42, 0, 0}, {U'A'}, {}};
    writePlain(file("Uni2-VGA8.psf"), psf1(8, small));
    // The 16-row font has the infinity sign (0xEC) as two-row strokes, and its own 'A',
    // which must not replace the 8-row one.
    std::vector<GlyphEntry> tall(3);
    tall[1] = {std::vector<std::uint8_t>(16, 0xFF), {U'A'}, {}};
    // Two rows of this font make one of the 8-row cell: rows 2 and 3 (0xF0) become row 1, rows 14
    // and 15 (0x0F) become row 7.
    tall[2] = {{0, 0, 0xF0, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0F, 0x0F}, {U'\u221E'}, {}};
    writePlain(file("FullGreek-Fixed16.psf"), psf1(16, tall));
    auto font = loadConsoleFont(8, 8, dir.string());
    ASSERT_TRUE(font);
    // Row 3 of the 8-row 'A' is 0x7E; the tall one would have given 0xFF.
    EXPECT_EQ(font->glyphRows('A')[3], 0x7E);
    ASSERT_TRUE(font->hasGlyph(0xEC));
    EXPECT_EQ(rowsOf(*font, 0xEC), "........\n"
                                   "####....\n"
                                   "........\n"
                                   "........\n"
                                   "........\n"
                                   "........\n"
                                   "........\n"
                                   "....####\n");
}

TEST_F(FontDirectory, LookAlikeCodePointsStandInForMissingOnes) {
    std::vector<GlyphEntry> glyphs(2);
    glyphs[1] = {{0x80, 0xC0, 0xE0, 0xF0, 0xE0, 0xC0, 0x80, 0}, {U'\u25B6'}, {}};  // ▶ for ►
    writePlain(file("Uni2-VGA8.psf"), psf1(8, glyphs));
    auto font = loadConsoleFont(8, 8, dir.string());
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->hasGlyph(0x10));
    EXPECT_EQ(font->glyphRows(0x10)[3], 0xF0);
}

TEST_F(FontDirectory, ARealGlyphBeatsALookAlikeFromABetterFile) {
    // The first file draws the double-line corners with its single-line ones.
    std::vector<GlyphEntry> first(3);
    // The same drawing serves both code points of an entry, so finding ╔ in the table does not
    // prove that the file draws it.
    first[1] = {{0, 0, 0, 0x1F, 0x10, 0x10, 0x10, 0x10}, {U'\u250C', U'\u2554'}, {}};  // ┌ ╔
    first[2] = {{0, 0, 0, 0xF0, 0x10, 0x10, 0x10, 0x10}, {U'\u2510', U'\u2557'}, {}};  // ┐ ╗
    writePlain(file("Uni2-VGA8.psf"), psf1(8, first));
    std::vector<GlyphEntry> second(2);
    second[1] = {{0, 0, 0x3F, 0x20, 0x2F, 0x28, 0x28, 0x28}, {U'\u2554'}, {}};
    writePlain(file("FullGreek-VGA8.psf"), psf1(8, second));
    auto font = loadConsoleFont(8, 8, dir.string());
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyphRows(0xDA)[3], 0x1F);  // ┌ from the first file
    // Row 4 tells the files apart: 0x10 in the first, 0x2F in the second.
    EXPECT_EQ(font->glyphRows(0xC9)[4], 0x2F);  // ╔ drawn as itself
    EXPECT_EQ(font->glyphRows(0xBB)[3], 0xF0);  // ╗ has only the look-alike
}

TEST_F(FontDirectory, SizesAndFailures) {
    writePlain(file("Uni2-VGA8.psf"), psf1(8, {}));
    writePlain(file("Uni2-VGA16.psf"), psf1(16, {}));
    writePlain(file("Lat15-Terminus20x10.psf"), psf2(10, 20, {{{}, {U'A'}, {}}}));
    writePlain(file("Klingon-VGA12.psf"), psf1(12, {}));  // a character set we do not use
    writePlain(file("Uni2-VGA14.psf"), psf1(8, {}));      // named 14 rows, holds 8
    EXPECT_TRUE(loadConsoleFont(16, 8, dir.string()));
    EXPECT_TRUE(loadConsoleFont(20, 10, dir.string()));
    // Fonts of 8 and 16 rows are present, but a neighbouring size does not replace a missing font
    // of the requested size, and the one 12-row file has an unused character set.
    EXPECT_FALSE(loadConsoleFont(12, 8, dir.string()));
    EXPECT_FALSE(loadConsoleFont(14, 8, dir.string()));
    EXPECT_FALSE(loadConsoleFont(8, 8, (dir / "nowhere").string()));
}

// The fonts the system installs: every CP437 code must have its glyph in both sizes used.
class InstalledConsoleFont : public ::testing::TestWithParam<int> {};

TEST_P(InstalledConsoleFont, EveryCodeHasItsGlyph) {
    const int height = GetParam();
    auto font = loadConsoleFont(height);
    ASSERT_TRUE(font) << "no " << height << "-row font in " << graphics::consoleFontDirectory;
    auto blank = [&](unsigned char code) {
        for (std::uint8_t row : font->glyphRows(code))
            if (row) return false;
        return true;
    };
    // An int counter can reach 256 and end the loop; an unsigned char would wrap from 255 to 0.
    for (int code = 0; code < 256; ++code) {
        EXPECT_TRUE(font->hasGlyph(code)) << "code " << code;
        const bool space = code == 0x00 || code == 0x20 || code == 0xFF;
        // Compared both ways: the three space codes must be blank and the others must not be, so a
        // glyph that is present but empty fails too.
        EXPECT_EQ(blank(code), space) << "code " << code;
    }
    const int h = font->cellHeight();
    // One byte holds a whole row here, so 0xFF means all eight dots set and 0xF0 the left four.
    auto row = [&](unsigned char code, int y) { return font->glyphRows(code)[y]; };
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(row(0xDB, y), 0xFF) << "full block, row " << y;
        EXPECT_EQ(row(0xDD, y), 0xF0) << "left half block, row " << y;
        EXPECT_EQ(row(0xDE, y), 0x0F) << "right half block, row " << y;
        EXPECT_EQ(row(0xDC, y) & row(0xDF, y), 0) << "half blocks overlap in row " << y;
    }
    // The half blocks take the top and the bottom half (16-row fonts leave a row between).
    int upperRows = 0, lowerRows = 0;
    for (int y = 0; y < h; ++y) {
        upperRows += row(0xDF, y) == 0xFF;
        lowerRows += row(0xDC, y) == 0xFF;
    }
    EXPECT_EQ(row(0xDF, 0), 0xFF);
    EXPECT_EQ(row(0xDC, h - 1), 0xFF);
    // At least 7 full rows out of 16, or 3 out of 8, which leaves room for one uncovered row in
    // either half.
    EXPECT_GE(upperRows, h / 2 - 1);
    EXPECT_GE(lowerRows, h / 2 - 1);
    int fullRows = 0;
    for (int y = 0; y < h; ++y) fullRows += row(0xC4, y) == 0xFF;
    EXPECT_EQ(fullRows, 1) << "the horizontal box line is one full row";
    // Umlauts are their own glyphs, not the plain letters.
    for (auto [umlaut, letter] :
         {std::pair{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x8E, 'A'}, {0x99, 'O'}, {0x9A, 'U'}, {0xE1, 'B'}}) {
        EXPECT_NE(rowsOf(*font, umlaut), rowsOf(*font, letter)) << int(umlaut);
    }
    // Double lines and the control-code triangles are not their single-line look-alikes.
    for (auto [code, lookAlike] : {std::pair{0xC9, 0xDA}, {0xCD, 0xC4}, {0xBA, 0xB3}, {0x10, 0x1A}})
        EXPECT_NE(rowsOf(*font, code), rowsOf(*font, lookAlike)) << code;
}

INSTANTIATE_TEST_SUITE_P(Sizes, InstalledConsoleFont, ::testing::Values(8, 16));

}  // namespace

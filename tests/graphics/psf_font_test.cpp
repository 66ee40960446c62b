/*
 * Feeds fonts built in memory to the PSF parser and checks sizes, bitmaps and the lookup from
 * character to glyph. The lookup has two strengths: glyphFor accepts any name in a glyph's table
 * entry, primaryGlyphFor just the first. Damaged input must give an empty result, and the file
 * reader must take compressed and plain files alike.
 */
#include "graphics/psf_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "graphics/psf_font_builder.h"

using graphics::parsePsfFont;
using graphics::readPsfFont;
using namespace graphics_test;

namespace {

// One byte a row with the leftmost pixel in the high bit; 0x18 is the tip of the letter, 0x7E its
// crossbar.
const std::vector<std::uint8_t> rowsOfA = {0x18, 0x24, 0x42, 0x7E, 0x42, 0x42, 0x00, 0x00};

TEST(PsfFontReader, Version1TableNamesGlyphsAndIgnoresSequences) {
    // The builder pads these three to the 256 glyphs a PSF1 file holds here.
    std::vector<GlyphEntry> glyphs(3);
    glyphs[1] = {rowsOfA, {U'A', U'\u0391'}, {}};          // Latin and Greek capital A
    glyphs[2] = {{0xFF}, {U'\u00C4'}, {U'A', U'\u0308'}};  // Ä, then A + combining diaeresis
    auto font = parsePsfFont(psf1(8, glyphs));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->width, 8);
    EXPECT_EQ(font->height, 8);
    EXPECT_EQ(font->glyphCount, 256);
    // Glyph 2 has an A in its sequence, which must not take the letter away from glyph 1.
    EXPECT_EQ(font->glyphFor(U'A'), 1);
    EXPECT_EQ(font->glyphFor(U'\u0391'), 1);
    EXPECT_EQ(font->primaryGlyphFor(U'A'), 1);
    EXPECT_FALSE(font->primaryGlyphFor(U'\u0391'));  // a second name: a look-alike
    EXPECT_EQ(font->glyphFor(U'\u00C4'), 2);
    EXPECT_FALSE(font->glyphFor(U'\u0308'));  // only part of a sequence
    auto a = font->glyph(1);
    EXPECT_EQ(std::vector<std::uint8_t>(a.begin(), a.end()), rowsOfA);
}

TEST(PsfFontReader, Version2WideGlyphsAndMultiByteCharacters) {
    // 10 pixels wide: two bytes a row, the left pixel in the high bit of the first.
    std::vector<GlyphEntry> glyphs(2);
    // The first row is 0xC0 0x40: pixels 0 and 1 from the first byte, pixel 8 + 1 = 9 from the
    // second.
    glyphs[0] = {{0xC0, 0x40, 0x00, 0x00}, {U'\u2554'}, {}};  // ╔
    // The second name takes four bytes in UTF-8, the longest form.
    glyphs[1] = {{0x00, 0x00, 0x80, 0x00}, {U'\u00DF', U'\U0001F600'}, {U'e', U'\u0301'}};
    auto font = parsePsfFont(psf2(10, 2, glyphs));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->width, 10);
    EXPECT_EQ(font->bytesPerRow, 2);
    EXPECT_EQ(font->glyphCount, 2);
    EXPECT_EQ(font->glyphFor(U'\u2554'), 0);
    EXPECT_EQ(font->glyphFor(U'\u00DF'), 1);
    EXPECT_EQ(font->glyphFor(U'\U0001F600'), 1);
    EXPECT_EQ(font->primaryGlyphFor(U'\u00DF'), 1);
    EXPECT_FALSE(font->primaryGlyphFor(U'\U0001F600'));
    EXPECT_FALSE(font->glyphFor(U'e'));
    // Index 1 is still in the first row, as a row has two bytes.
    EXPECT_EQ(font->glyph(0)[1], 0x40);
}

TEST(PsfFontReader, FontWithoutTableIsInCodeOrder) {
    // Without a table the glyph number is the character code, so 66 entries are needed to reach
    // 65, the A.
    std::vector<GlyphEntry> glyphs(66);
    glyphs[65] = {rowsOfA, {}, {}};
    auto font = parsePsfFont(psf1(8, glyphs, false));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyphFor(U'A'), 65);
    EXPECT_EQ(font->glyph(65)[3], 0x7E);
}

TEST(PsfFontReader, RejectsWhatIsNoFont) {
    auto good = psf1(8, {});
    // The header promises 256 * 8 = 2048 glyph bytes, so 100 bytes end in the middle of the
    // bitmaps.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 100);
    std::vector<std::uint8_t> wrongMagic = good;
    wrongMagic[0] = 0x37;
    auto v2 = psf2(8, 8, {{rowsOfA, {U'A'}, {}}});
    // Low byte of the little-endian glyph size; one byte a row times eight rows would be 8.
    v2[20] = 9;  // glyph size that does not match width and height
    for (const auto& bytes : {truncated, wrongMagic, v2, std::vector<std::uint8_t>{0x36}})
        EXPECT_FALSE(parsePsfFont(bytes));
}

TEST(PsfFontReader, ReadsCompressedAndPlainFiles) {
    const auto dir = std::filesystem::temp_directory_path() / ("psf_read_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<GlyphEntry> glyphs(2);
    glyphs[1] = {rowsOfA, {U'A'}, {}};
    const auto bytes = psf1(8, glyphs);
    writeGzip((dir / "a.psf.gz").string(), bytes);
    writePlain((dir / "a.psf").string(), bytes);
    for (const char* name : {"a.psf.gz", "a.psf"}) {
        auto font = readPsfFont((dir / name).string());
        ASSERT_TRUE(font) << name;
        EXPECT_EQ(font->glyphFor(U'A'), 1) << name;
    }
    // A missing file gives an empty result, like a damaged one.
    EXPECT_FALSE(readPsfFont((dir / "missing.psf.gz").string()));
    std::filesystem::remove_all(dir);
}

}  // namespace

/*
 * Checks the reader of Hershey fonts, a text format in which a pair of letters is a point and each
 * letter counts its distance from R. Small records are checked by hand, then the installed fonts
 * for completeness.
 */
#include "graphics/stroke_font.h"

#include <gtest/gtest.h>

namespace {

using graphics::parseStrokeFont;

TEST(StrokeFontReader, GlyphsInCodeOrderWithEdgesAndPenLifts) {
    // ' ' with its edges only; '!' as a bar and a dot, its record wrapped over two lines.
    auto font = parseStrokeFont(" 3199  1JZ\n"
                                " 3214  9MWRFRT RRYQZR[S\n"
                                "ZRY\n");
    ASSERT_TRUE(font);
    const auto* space = font->glyph(' ');
    ASSERT_TRUE(space);
    // J is 8 before R and Z is 8 after it, so the width is 16.
    EXPECT_EQ(space->advance(), 16);
    EXPECT_TRUE(space->strokes.empty());
    const auto* bang = font->glyph('!');
    ASSERT_TRUE(bang);
    EXPECT_EQ(bang->left, -5);
    EXPECT_EQ(bang->right, 5);
    // The pair of a blank and R lifts the pen. The line break falls inside the pair SZ, which must
    // still be read as one point.
    ASSERT_EQ(bang->strokes.size(), 2u);
    ASSERT_EQ(bang->strokes[0].size(), 2u);
    // F is 12 before R and T is 2 after it; y grows downwards.
    EXPECT_EQ(bang->strokes[0][0].y, -12);
    EXPECT_EQ(bang->strokes[0][1].y, 2);
    EXPECT_EQ(bang->strokes[1].size(), 5u);
    // Two records were given, so the third character has no glyph.
    EXPECT_FALSE(font->glyph('"'));
}

TEST(StrokeFontReader, InstalledFontsHaveEveryPrintableCharacter) {
    for (const char* name : {"rowmant.jhf", "rowmans.jhf"}) {
        auto font = graphics::readStrokeFont(std::string(graphics::strokeFontDirectory) + "/" + name);
        ASSERT_TRUE(font) << name;
        for (int c = ' '; c <= '~'; ++c) EXPECT_TRUE(font->glyph(c)) << name << " " << c;
        EXPECT_FALSE(font->glyph('H')->strokes.empty());
    }
    EXPECT_FALSE(graphics::readStrokeFont("/nonexistent/font.jhf"));
    EXPECT_FALSE(parseStrokeFont("nothing here\n"));
}

}  // namespace

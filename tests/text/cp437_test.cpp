/*
 * Checks the conversions between CP437 bytes, Unicode and UTF-8 both ways. A sweep over codes 1 to
 * 255 shows that they undo each other, and a table of fixed pairs catches what a round trip
 * cannot, such as two glyphs swapped in both directions.
 */
#include "text/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace cp437 {
namespace {

TEST(Cp437, EveryGlyphIsDistinctAndReadsBackAsItsCode) {
    std::set<char32_t> seen;
    // Code 0 stays out of the loop: it shows as a blank, as 0x20 does, so its glyph cannot read
    // back as 0.
    for (int i = 1; i < 256; ++i) {
        const auto ch = static_cast<unsigned char>(i);
        EXPECT_TRUE(seen.insert(toUnicode(ch)).second) << "glyph of " << i << " used twice";
        EXPECT_EQ(fromUnicode(toUnicode(ch)), i);
        EXPECT_EQ(fromUtf8(glyphUtf8(ch)), std::string(1, static_cast<char>(ch))) << i;
    }
    EXPECT_EQ(glyphUtf8(0x00), " ");
}

TEST(Cp437, KnownGlyphsAndStrings) {
    struct Case {
        unsigned char ch;
        const char* utf8;
    };
    const Case cases[] = {
        {0x01, "\xe2\x98\xba"}, {0x03, "\xe2\x99\xa5"}, {0x1A, "\xe2\x86\x92"}, {0x7F, "\xe2\x8c\x82"},
        {0x81, "\xc3\xbc"},     {0x84, "\xc3\xa4"},     {0x8E, "\xc3\x84"},     {0x94, "\xc3\xb6"},
        {0xE1, "\xc3\x9f"},     {0xB0, "\xe2\x96\x91"}, {0xC9, "\xe2\x95\x94"}, {0xDB, "\xe2\x96\x88"},
        {0xF8, "\xc2\xb0"},     {0xFA, "\xc2\xb7"},     {0x9E, "\xe2\x82\xa7"}, {0xFF, "\xc2\xa0"},
    };
    for (const Case& c : cases) EXPECT_EQ(glyphUtf8(c.ch), c.utf8) << int(c.ch);
    // clang-format off
    EXPECT_EQ(toUtf8("Gr\x81\xE1\x65"), "Gr\xc3\xbc\xc3\x9f" "e");
    // clang-format on
    EXPECT_EQ(fromUtf8("\xe2\x82\xac=\xce\xb2\xc3"), "?=\xE1?");  // euro unknown, beta as sharp s, cut byte
}

}  // namespace
}  // namespace cp437

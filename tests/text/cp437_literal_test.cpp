#include "text/cp437_literal.h"

#include <gtest/gtest.h>

#include <array>

#include "text/cp437.h"

namespace cp437 {
namespace {

using namespace literals;

// Converted while compiling: these would stop the build if they were wrong.
static_assert("╒══╤╕"_cp == "\xD5\xCD\xCD\xD1\xB8");
// clang-format off
static_assert("│ Disketten Größe : "_cp == "\xB3 Disketten Gr\x94\xE1" "e : ");
static_assert("3½\" HD ▀▄█▒░"_cp == "3\xAB\" HD \xDF\xDC\xDB\xB1\xB0");
static_assert("Übergabe äöüß 50°"_cp == "\x9A" "bergabe \x84\x94\x81\xE1 50\xF8");
static_assert(""_cp.empty());
static_assert("\x1b" "A\x08"_cp == "\x1b" "A\x08");  // control codes stay as they are
// clang-format on
// The bytes end in a NUL, for places that take a C string; the shorter text of a
// multi-byte literal still ends there.
static_assert("Größe"_cp.data()["Größe"_cp.size()] == '\0' && ""_cp.data()[0] == '\0');
static_assert(charOf(U'▀') == '\xDF' && charOf(U'\u00A0') == '\xFF' && charOf(U'☺') == '\x01');

// Every byte's glyph converts back to that byte, as the run-time conversion does.
constexpr std::array<char, 256> glyphBytes = []() consteval {
    std::array<char, 256> out{};
    for (int code = 1; code < 256; ++code) out[code] = charOf(glyphs[code]);
    return out;
}
();

TEST(Cp437Literal, EveryGlyphGivesTheByteTheRunTimeConversionGives) {
    for (int code = 1; code < 256; ++code) {
        const auto ch = static_cast<unsigned char>(code);
        EXPECT_EQ(static_cast<unsigned char>(glyphBytes[code]), fromUnicode(toUnicode(ch))) << code;
    }
}

TEST(Cp437Literal, KeepsItsBytesForTheWholeRun) {
    const std::string_view first = "╒══╕"_cp;
    const std::string_view again = "╒══╕"_cp;
    EXPECT_EQ(first.data(), again.data());  // one copy per literal
    EXPECT_EQ(first, fromUtf8("╒══╕"));
}

}  // namespace
}  // namespace cp437

#pragma once
// How many screen columns a character takes, by the Unicode width table terminals use.
#include <cstddef>
#include <string_view>

namespace unicode {

// 2 for East Asian wide characters and emoji, 0 for combining marks and other characters
// that join the one before, 1 for the rest. Control characters count 1: they are shown as
// glyphs, never sent as they are.
int charWidth(char32_t ch);

// The columns of UTF-8 text; a bad byte takes one (it shows as one replacement glyph).
int textWidth(std::string_view utf8);

// The first maxBytes bytes of UTF-8 text or fewer, so that no character is cut.
std::string_view prefixWithin(std::string_view utf8, std::size_t maxBytes);

// What a cell may show for ch: C0 controls and DEL become their CP437 glyphs, C1 controls,
// surrogates and values past U+10FFFF the replacement glyph.
char32_t displayable(char32_t ch);

}  // namespace unicode

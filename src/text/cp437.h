#pragma once
// CP437, the screen's character set, and Unicode: the only place text changes encoding.
#include <string>
#include <string_view>

namespace cp437 {

// The Unicode character a CP437 byte shows as; 0x01-0x1F and 0x7F are their glyphs
// (smiley, heart, ..., house), 0x00 a blank.
char32_t toUnicode(unsigned char ch);

// The UTF-8 bytes of that glyph.
std::string_view glyphUtf8(unsigned char ch);

// The CP437 byte showing this Unicode character, or -1 when none does.
int fromUnicode(char32_t cp);

// Whole strings; characters without a CP437 form become '?' on the way in.
std::string toUtf8(std::string_view text);
// Like toUtf8, but control bytes and 0x7F stay the bytes they are (line breaks, marks and
// names keep their meaning rather than turning into glyphs).
std::string toUtf8Text(std::string_view text);
std::string fromUtf8(std::string_view utf8);
// Like fromUtf8, but false when a character has no CP437 form or the bytes are no UTF-8;
// control characters count as having none (they would come back as glyphs).
bool fromUtf8Exact(std::string_view utf8, std::string& out);

}  // namespace cp437

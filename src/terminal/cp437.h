#pragma once
// CP437, the screen's character set, and Unicode: the only place text changes encoding.
#include <string>
#include <string_view>

namespace term {

// The Unicode character a CP437 byte shows as; 0x01-0x1F and 0x7F are their glyphs
// (smiley, heart, ..., house), 0x00 a blank.
char32_t cp437ToUnicode(unsigned char ch);

// The UTF-8 bytes of that glyph.
std::string_view cp437ToUtf8(unsigned char ch);

// The CP437 byte showing this Unicode character, or -1 when none does.
int unicodeToCp437(char32_t cp);

// Whole strings; characters without a CP437 form become '?' on the way in.
std::string cp437StringToUtf8(std::string_view cp437);
std::string utf8StringToCp437(std::string_view utf8);

}  // namespace term

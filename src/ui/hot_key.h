#pragma once
// ~Hot key~ texts and the Alt key codes that go with their letters.
#include <cstdint>
#include <string>

namespace ui {

// Length of a text as shown, without its ~ marks.
int cstrLength(const std::string& text);
// The upper-case hot-key character of a text ("~D~atei" -> 'D'); 0 when it has none.
uint8_t hotKey(const std::string& text);
// CP437 upper case for ASCII letters and the German umlauts.
uint8_t upperCase(uint8_t ch);
// Alt + letter or digit as a key code (Alt-X -> 0x2D00); 0 for other characters.
uint16_t altCode(uint8_t ch);
// The letter or digit of an Alt key code; 0 when the code is none.
uint8_t altChar(uint16_t keyCode);

}  // namespace ui

#pragma once
// Which key produces a character: the scan code a PC keyboard reports with it.
#include <cstdint>

namespace term {

// The key code of a typed CP437 character: scan code x 256 + character.
uint16_t keyForChar(uint8_t cp437);

// The key code of a typed Unicode character: that of its CP437 form, kbNoKey (0) when CP437
// lacks it.
uint16_t keyForUnicode(char32_t ch);

// The key code of Alt held with the key that types this character (Alt-X 0x2D00,
// Alt-1 0x7800, Alt-Minus 0x8200); kbNoKey when the character has no key.
uint16_t altKeyForChar(uint8_t cp437);

// The key code of a control byte as typed (0x01 Ctrl-A ... 0x1A Ctrl-Z, Tab, Enter,
// Backspace for 0x08 and 0x7F, Esc); kbNoKey for bytes that are not control bytes.
uint16_t keyForControlByte(uint8_t byte);

}  // namespace term

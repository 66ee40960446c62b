#pragma once
// One-byte key codes of the kit: characters as they are, Esc as 164, extended keys mapped
// into 157..250 by their scan code.
#include <cstdint>

namespace kit {

inline constexpr uint8_t kitKeyEsc = 164;

// The kit's code for a 16-bit BIOS key code; 0 for an extended key outside the table.
uint8_t translateKey(uint16_t biosKey);
// Waits for a key and translates it.
uint8_t readKeyCode();
// Reads keys until readKeyCode gives code.
void waitForKey(uint8_t code);

}  // namespace kit

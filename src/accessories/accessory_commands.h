#pragma once
// Command numbers the accessory windows use among their own views.
#include <cstdint>

namespace accessories {

// Broadcast by a calculator button to its dialog; its info is the button.
inline constexpr uint16_t cmCalculatorKey = 100;
// Broadcast by the character grid to its window; its info is the character code (a number).
inline constexpr uint16_t cmCharacterFocused = 910;

}  // namespace accessories

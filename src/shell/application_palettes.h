#pragma once
// The five colour sets a user can switch between, and which one is in use.
#include <array>
#include <cstdint>

#include "shell/shell_state.h"
#include "ui/palette.h"

namespace shell {

inline constexpr int paletteCount = 5;
extern const std::array<ui::ApplicationPalette, paletteCount> applicationPalettes;

// The set the run's shellState().paletteIndex chooses; the first for an index out of range.
ui::Palette currentApplicationPalette();

// Text modes as the screen reports them.
inline constexpr uint16_t modeBlackWhite80 = 2;
inline constexpr uint16_t modeColour80 = 3;
inline constexpr uint16_t modeMonochrome = 7;

// The whole mode word counts: only plain 80-column colour or black-and-white get their own set.
uint8_t paletteIndexForMode(uint16_t mode);
// A terminal that shows no colours (or was told not to) runs in the monochrome mode.
uint16_t screenModeFor(bool colour);

}  // namespace shell

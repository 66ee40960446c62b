#pragma once
// The program's name ZAK in large block letters: ▒ strokes with a shadow half a row down and
// one column to the right (▄ where it starts, █ beside the stroke, ▀ below it), so the last
// row holds only the lower shadow. The folder label prints it upright, the disk sleeve's back
// flap upside down.
#include <array>
#include <cstddef>
#include <string_view>

#include "text/cp437_literal.h"

namespace labels {

using namespace cp437::literals;

inline constexpr std::size_t bannerWidth = 21;
inline constexpr std::size_t bannerRows = 6;

inline constexpr std::string_view programBanner[bannerRows] = {
    " ▒▒▒▒▒▄  ▒▒▒▄  ▒▄ ▒▄ "_cp, "  ▀▀▒▒█ ▒▄▀▀▒▄ ▒█▒▒█ "_cp, "   ▒▒█▀ ▒▒▒▒▒█ ▒▒▒█▀ "_cp,
    "  ▒▒█▀  ▒█▀▀▒█ ▒█▒▒▄ "_cp, " ▒▒▒▒▒▄ ▒█  ▒█ ▒█ ▒█ "_cp, "  ▀▀▀▀▀  ▀   ▀  ▀  ▀ "_cp,
};

using BannerRow = std::array<char, bannerWidth>;

// Turned by 180 degrees: rows and columns reversed, and an upper half block becomes a lower
// one and back, so the letters read correctly once the paper is turned round.
constexpr std::array<BannerRow, bannerRows> turnBanner() {
    std::array<BannerRow, bannerRows> turned{};
    for (std::size_t row = 0; row < bannerRows; ++row) {
        std::string_view source = programBanner[bannerRows - 1 - row];
        for (std::size_t col = 0; col < bannerWidth; ++col) {
            char c = source[bannerWidth - 1 - col];
            if (c == cp437::charOf(U'▀'))
                c = cp437::charOf(U'▄');
            else if (c == cp437::charOf(U'▄'))
                c = cp437::charOf(U'▀');
            turned[row][col] = c;
        }
    }
    return turned;
}

inline constexpr std::array<BannerRow, bannerRows> turnedBanner = turnBanner();

constexpr std::string_view turnedBannerRow(std::size_t row) { return {turnedBanner[row].data(), bannerWidth}; }

}  // namespace labels

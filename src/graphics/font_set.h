#pragma once
// The three fonts of the canvas: the 8 x 8 bitmap font and the stroked Triplex and Small.
// A stroked font that could not be loaded is missing; its texts then use the 8 x 8 font.
#include <optional>
#include <string>

#include "graphics/console_font.h"
#include "graphics/stroke_font.h"

namespace graphics {

struct FontSet {
    std::optional<ConsoleFont> bitmap;
    std::optional<StrokeFont> triplex;
    std::optional<StrokeFont> small;
};

// Loaded once from where the Debian packages put them.
const FontSet& standardFonts();

// From other directories (tests).
FontSet loadFontSet(const std::string& consoleFonts, const std::string& strokeFonts);

}  // namespace graphics

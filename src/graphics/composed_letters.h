#pragma once
// CP437 letters the stroked fonts lack, built from their own strokes: a plain letter with an
// accent drawn as strokes (dots, acute, grave, circumflex, tilde, ring, cedilla), two letters
// joined (ae), the sharp s as a glyph of its own on the fonts' grid.
#include <span>

#include "graphics/stroke_font.h"

namespace graphics {

enum class Accent { dieresis, acute, grave, circumflex, tilde, ring, cedilla };

struct AccentedLetter {
    unsigned char code;
    char base;
    Accent accent;
};
// The accented letter of this code, or nothing.
const AccentedLetter* accentedLetter(unsigned char code);

// Accent strokes on the grid, x from the letter's middle, y upwards from the accent's foot
// (negative: up); the cedilla's y runs down from the baseline. A stroke of one point is a dot.
std::span<const std::vector<StrokePoint>> accentStrokes(Accent accent);
// Whether the accent hangs below the letter.
inline bool accentBelow(Accent accent) { return accent == Accent::cedilla; }

struct JoinedLetter {
    unsigned char code;
    char first;
    char second;
};
const JoinedLetter* joinedLetter(unsigned char code);
// Grid units the second letter of a joined pair moves in under the first.
inline constexpr int joinOverlap = 5;

// The code of the sharp s, and its glyph on the Hershey grid.
inline constexpr unsigned char sharpSCode = 0xE1;
const StrokeGlyph& sharpS();

// The plain letter as the base of an accent: i and j without their dots.
StrokeGlyph accentBase(const StrokeGlyph& glyph, char base);

}  // namespace graphics

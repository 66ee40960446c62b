#pragma once
// What a job leaves on paper: pages of marks in printer units, ready to be drawn.
#include <cstdint>
#include <vector>

namespace escp {

// One unit is 1/2160 inch: every pitch, line spacing and graphics density of the printer is a
// whole number of them.
using Units = int;
inline constexpr Units unitsPerInch = 2160;
inline constexpr Units dotPitch = unitsPerInch / 72;  // the needles' spacing and dot size

inline constexpr Units paperWidth = 8 * unitsPerInch;
inline constexpr Units defaultPageLength = 12 * unitsPerInch;

// Style bits of a printed character.
enum TextStyle : uint16_t {
    styleLetterQuality = 1 << 0,
    styleBold = 1 << 1,          // emphasised: every dot twice, the second half a dot right
    styleDoubleStrike = 1 << 2,  // the line twice, the second a little lower
    styleItalic = 1 << 3,
    styleSuperscript = 1 << 4,
    styleSubscript = 1 << 5,
};

// A character: its CP437 glyph stretched over the cell, its top-left corner at (x, y).
struct TextMark {
    Units x = 0, y = 0, width = 0, height = 0;
    uint8_t code = 0;
    uint16_t style = 0;
};

// A filled bar: an underline.
struct RuleMark {
    Units x = 0, y = 0, width = 0, height = 0;
};

// One pass of bit-image graphics: columns of needles, the top needle the highest bit.
struct GraphicsMark {
    Units x = 0, y = 0;
    Units pitch = 0;     // distance between columns
    Units dotWidth = 0;  // width of one dot
    int needles = 8;
    std::vector<uint16_t> columns;
};

struct Page {
    Units width = paperWidth;
    Units height = 0;
    std::vector<TextMark> text;
    std::vector<RuleMark> rules;
    std::vector<GraphicsMark> graphics;

    bool empty() const { return text.empty() && rules.empty() && graphics.empty(); }
};

struct PrintedJob {
    std::vector<Page> pages;
    int unknownCodes = 0;    // skipped: not a code this printer knows
    int truncatedCodes = 0;  // the job ended inside a code
};

}  // namespace escp

#pragma once
// A stroked font: each glyph a list of pen strokes on a grid, read from a Hershey font file
// (the "jhf" text form of Debian's hershey-fonts-data), glyphs for ' ' to '~' in order.
#include <optional>
#include <string>
#include <vector>

namespace graphics {

struct StrokePoint {
    int x;
    int y;  // grid units, y downwards; the baseline and the capital top are below
};

struct StrokeGlyph {
    int left = 0;  // advance runs from left to right
    int right = 0;
    std::vector<std::vector<StrokePoint>> strokes;
    int advance() const { return right - left; }
};

class StrokeFont {
public:
    // Grid rows of the capital top and the baseline in Hershey fonts.
    static constexpr int capitalTop = -12;
    static constexpr int baseline = 9;

    // The glyph of a printable ASCII code, or nothing.
    const StrokeGlyph* glyph(unsigned char code) const;
    void setGlyph(unsigned char code, StrokeGlyph glyph);

private:
    std::vector<std::optional<StrokeGlyph>> glyphs_ = std::vector<std::optional<StrokeGlyph>>(128);
};

// The font in this file, or nothing when it cannot be read.
std::optional<StrokeFont> readStrokeFont(const std::string& path);
// From the file's text.
std::optional<StrokeFont> parseStrokeFont(const std::string& text);

inline constexpr const char* strokeFontDirectory = "/usr/share/hershey-fonts";

}  // namespace graphics

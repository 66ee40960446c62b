#pragma once
// The 256 CP437 glyphs of one cell size, taken from the Linux console fonts through their
// Unicode tables, so that every CP437 code (umlauts, ß, box and block characters, the glyphs
// of the control codes) has its picture.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace graphics {

class ConsoleFont {
public:
    ConsoleFont(int cellWidth, int cellHeight);

    int cellWidth() const { return width_; }
    int cellHeight() const { return height_; }
    int bytesPerRow() const { return (width_ + 7) / 8; }

    // cellHeight() rows of bytesPerRow() bytes; the leftmost pixel is the high bit.
    std::span<const std::uint8_t> glyphRows(unsigned char code) const;
    bool dot(unsigned char code, int x, int y) const;
    // False for a code no font file had a glyph for; it then draws blank.
    bool hasGlyph(unsigned char code) const { return found_[code]; }

    void setGlyph(unsigned char code, std::span<const std::uint8_t> rows);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rows_;
    bool found_[256] = {};
};

struct ConsoleFontSize {
    int width;
    int height;
    friend bool operator==(const ConsoleFontSize&, const ConsoleFontSize&) = default;
};

// Where Debian's console-setup puts its fonts.
inline constexpr const char* consoleFontDirectory = "/usr/share/consolefonts";

// The CP437 font of this cell size: the glyphs of the best font file of exactly that size,
// the few it lacks taken from fonts of neighbouring sizes and scaled to the cell.
// Nothing when no font file of that size exists.
std::optional<ConsoleFont> loadConsoleFont(int cellHeight, int cellWidth = 8,
                                           const std::string& directory = consoleFontDirectory);

}  // namespace graphics

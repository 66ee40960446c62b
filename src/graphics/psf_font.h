#pragma once
// A Linux console font file (PSF version 1 or 2, gzip-compressed or plain) with its Unicode table.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace graphics {

struct PsfFont {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    int glyphCount = 0;
    std::vector<std::uint8_t> bitmaps;              // glyphCount * height * bytesPerRow
    std::unordered_map<char32_t, int> glyphOfChar;  // first glyph the table names for a character
    // The same for the first name of each glyph only: tables also name a glyph for look-alike
    // characters (a single-line corner for a double-line one), and those are second choice.
    std::unordered_map<char32_t, int> primaryGlyphOfChar;

    // Rows of one glyph, the leftmost pixel in the high bit of each row's first byte.
    std::span<const std::uint8_t> glyph(int index) const;
    std::optional<int> glyphFor(char32_t ch) const;
    std::optional<int> primaryGlyphFor(char32_t ch) const;
};

// The font in this file, or nothing when it cannot be read or is no PSF font.
std::optional<PsfFont> readPsfFont(const std::string& path);

// The same from bytes already in memory (uncompressed).
std::optional<PsfFont> parsePsfFont(std::span<const std::uint8_t> bytes);

}  // namespace graphics

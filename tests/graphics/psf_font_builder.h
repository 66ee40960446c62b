/*
 * Builds PSF1 and PSF2 fonts as byte vectors and stores them plain or gzip-compressed. Both
 * builders append a header, then the glyph rows, then a table with one entry for each glyph,
 * matched to it by position. The put helpers append numbers and characters in the byte order the
 * two formats use.
 */
#pragma once
// Small PSF font files made in a test, so the reader is checked against bytes we know.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace graphics_test {

// The position in the vector is the glyph number. Missing rows are filled with zero bytes and
// surplus ones cut off.
struct GlyphEntry {
    std::vector<std::uint8_t> rows;
    std::vector<char32_t> chars;     // the characters the table names for it
    std::vector<char32_t> sequence;  // a combining sequence after them (to be ignored)
};

// Keeps the low 16 bits, so a PSF1 table can name characters up to U+FFFF.
inline void putLe16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

inline void putLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

// Example: U+2554 becomes E2 95 94. The bytes FE and FF cannot occur in UTF-8, which leaves them
// free as marks in the PSF2 table.
inline void putUtf8(std::vector<std::uint8_t>& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(std::uint8_t(c));
    } else if (c < 0x800) {
        out.push_back(0xC0 | (c >> 6));
        out.push_back(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out.push_back(0xE0 | (c >> 12));
        out.push_back(0x80 | ((c >> 6) & 0x3F));
        out.push_back(0x80 | (c & 0x3F));
    } else {
        out.push_back(0xF0 | (c >> 18));
        out.push_back(0x80 | ((c >> 12) & 0x3F));
        out.push_back(0x80 | ((c >> 6) & 0x3F));
        out.push_back(0x80 | (c & 0x3F));
    }
}

// PSF1: 8 pixels wide, 256 glyphs (missing entries blank), with a Unicode table.
inline std::vector<std::uint8_t> psf1(int height, const std::vector<GlyphEntry>& glyphs, bool withTable = true) {
    // Two magic bytes, the mode with bit 0x02 for a table, and the height, which is also the glyph
    // size as a row is one byte.
    std::vector<std::uint8_t> out = {0x36, 0x04, std::uint8_t(withTable ? 0x02 : 0x00), std::uint8_t(height)};
    for (int g = 0; g < 256; ++g) {
        for (int r = 0; r < height; ++r)
            out.push_back(g < int(glyphs.size()) && r < int(glyphs[g].rows.size()) ? glyphs[g].rows[r] : 0);
    }
    if (!withTable) return out;
    for (int g = 0; g < 256; ++g) {
        if (g < int(glyphs.size())) {
            for (char32_t c : glyphs[g].chars) putLe16(out, c);
            if (!glyphs[g].sequence.empty()) {
                putLe16(out, 0xFFFE);
                for (char32_t c : glyphs[g].sequence) putLe16(out, c);
            }
        }
        // Blank glyphs need this end mark too, or later entries would slip to the wrong glyph.
        putLe16(out, 0xFFFF);
    }
    return out;
}

// PSF2 of any width; rows hold bytesPerRow bytes each.
inline std::vector<std::uint8_t> psf2(int width, int height, const std::vector<GlyphEntry>& glyphs) {
    // Rounded up to whole bytes: a width of 10 takes (10 + 7) / 8 = 2.
    const int bytesPerRow = (width + 7) / 8;
    const int glyphSize = bytesPerRow * height;
    std::vector<std::uint8_t> out = {0x72, 0xB5, 0x4A, 0x86};
    // Version, header size, flags (1 announces the table), glyph count, glyph size, height and
    // width. With the magic this makes 4 + 7 * 4 = 32 bytes, the header size written here, and
    // puts the glyph size at offset 20.
    putLe32(out, 0);
    putLe32(out, 32);
    putLe32(out, 1);
    putLe32(out, std::uint32_t(glyphs.size()));
    putLe32(out, glyphSize);
    putLe32(out, height);
    putLe32(out, width);
    for (const auto& g : glyphs)
        for (int i = 0; i < glyphSize; ++i) out.push_back(i < int(g.rows.size()) ? g.rows[i] : 0);
    for (const auto& g : glyphs) {
        for (char32_t c : g.chars) putUtf8(out, c);
        if (!g.sequence.empty()) {
            out.push_back(0xFE);
            for (char32_t c : g.sequence) putUtf8(out, c);
        }
        out.push_back(0xFF);
    }
    return out;
}

inline void writePlain(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, so the file is complete when the function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void writeGzip(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    gzFile f = gzopen(path.c_str(), "wb");
    gzwrite(f, bytes.data(), unsigned(bytes.size()));
    gzclose(f);
}

}  // namespace graphics_test

/*
 * Reads console fonts in both PSF versions into one PsfFont. readPsfFont unpacks the file and
 * passes the bytes to parsePsfFont, which takes the geometry from the header, checks it against
 * the data, copies the bitmaps and then fills the two character maps. The maps come from the
 * Unicode table behind the bitmaps or, without one, from the glyph numbers. Lookups go from a
 * character to a glyph number with glyphFor or primaryGlyphFor, and from there to the rows with
 * glyph.
 */
#include "graphics/psf_font.h"

#include <zlib.h>

namespace graphics {
namespace {

constexpr std::uint8_t psf1Magic[2] = {0x36, 0x04};
constexpr std::uint8_t psf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr int psf1Has512 = 0x01;
constexpr int psf1HasTable = 0x02;
constexpr int psf2HasTable = 0x01;

// The caller makes sure that four bytes are there. The last one is widened to unsigned first,
// because shifting a byte of 0x80 or more by 24 would not fit a signed int.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

bool startsWith(std::span<const std::uint8_t> b, std::span<const std::uint8_t> magic) {
    if (b.size() < magic.size()) return false;
    for (std::size_t i = 0; i < magic.size(); ++i)
        if (b[i] != magic[i]) return false;
    return true;
}

// Keeps the first glyph named for a character; `first` says the name leads the glyph's list.
void nameGlyph(PsfFont& font, char32_t ch, int glyph, bool first) {
    // emplace leaves an existing entry alone, and that is what lets the first glyph win.
    font.glyphOfChar.emplace(ch, glyph);
    if (first) font.primaryGlyphOfChar.emplace(ch, glyph);
}

// PSF1 table: per glyph little-endian 16-bit characters, 0xFFFE starts sequences, 0xFFFF ends.
void readPsf1Table(PsfFont& font, std::span<const std::uint8_t> t) {
    int glyph = 0;
    bool inSequence = false;
    bool first = true;
    // An odd byte at the end is ignored, and lists beyond the last glyph are not read. The bytes
    // 41 00 91 03 FF FF name one glyph for 0x0041 and 0x0391, of which only 0x0041 is primary.
    for (std::size_t i = 0; i + 1 < t.size() && glyph < font.glyphCount; i += 2) {
        unsigned value = t[i] | (t[i + 1] << 8);
        if (value == 0xFFFF) {
            ++glyph;
            inSequence = false;
            first = true;
        } else if (value == 0xFFFE) {
            // What follows up to the end mark describes combinations of characters, so it must not
            // name the glyph for a single one.
            inSequence = true;
        } else if (!inSequence) {
            nameGlyph(font, value, glyph, first);
            first = false;
        }
    }
}

// PSF2 table: per glyph UTF-8 characters, 0xFE starts sequences, 0xFF ends.
void readPsf2Table(PsfFont& font, std::span<const std::uint8_t> t) {
    int glyph = 0;
    bool inSequence = false;
    bool first = true;
    std::size_t i = 0;
    while (i < t.size() && glyph < font.glyphCount) {
        std::uint8_t b = t[i];
        if (b == 0xFF) {
            ++glyph;
            inSequence = false;
            first = true;
            ++i;
            continue;
        }
        if (b == 0xFE) {
            inSequence = true;
            ++i;
            continue;
        }
        // The high bits of the first byte give the length: 110 means 2 bytes, 1110 means 3 and
        // 11110 means 4. A continuation byte cannot start a character and gives 0.
        int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > t.size()) {  // a broken byte: skip it
            ++i;
            continue;
        }
        // The mask keeps the payload of the first byte, 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2
        // 94 8C gives 2, then 0x94, then 0x250C.
        char32_t ch = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) ch = (ch << 6) | (t[i + k] & 0x3F);
        if (!inSequence) {
            nameGlyph(font, ch, glyph, first);
            first = false;
        }
        i += length;
    }
}

// Fonts without a table put glyphs in character order.
void nameGlyphsByIndex(PsfFont& font) {
    // In a font of 512 glyphs the upper 256 get no character here and can be reached only by
    // number.
    for (int g = 0; g < font.glyphCount && g < 256; ++g) nameGlyph(font, char32_t(g), g, true);
}

}  // namespace

// The index is not checked and must lie from 0 to glyphCount - 1. The span points into bitmaps, so
// it is valid only while the font lives and its bitmaps stay unchanged.
std::span<const std::uint8_t> PsfFont::glyph(int index) const {
    const std::size_t size = std::size_t(height) * bytesPerRow;
    return std::span<const std::uint8_t>(bitmaps).subspan(std::size_t(index) * size, size);
}

std::optional<int> PsfFont::glyphFor(char32_t ch) const {
    auto it = glyphOfChar.find(ch);
    if (it == glyphOfChar.end()) return std::nullopt;
    return it->second;
}

std::optional<int> PsfFont::primaryGlyphFor(char32_t ch) const {
    auto it = primaryGlyphOfChar.find(ch);
    if (it == primaryGlyphOfChar.end()) return std::nullopt;
    return it->second;
}

std::optional<PsfFont> parsePsfFont(std::span<const std::uint8_t> b) {
    PsfFont font;
    std::size_t bitmapStart = 0;
    std::size_t glyphSize = 0;
    bool hasTable = false;
    bool version2 = false;
    if (startsWith(b, psf1Magic)) {
        // The magic takes only 2 bytes, so the size is checked again before the mode and height
        // are read. Version 2 does the same for its 32-byte header.
        if (b.size() < 4) return std::nullopt;
        const int mode = b[2];
        font.width = 8;
        font.height = b[3];
        font.bytesPerRow = 1;
        font.glyphCount = (mode & psf1Has512) ? 512 : 256;
        glyphSize = font.height;
        bitmapStart = 4;
        hasTable = mode & psf1HasTable;
    } else if (startsWith(b, psf2Magic)) {
        if (b.size() < 32) return std::nullopt;
        bitmapStart = le32(b, 8);
        hasTable = le32(b, 12) & psf2HasTable;
        font.glyphCount = int(le32(b, 16));
        glyphSize = le32(b, 20);
        font.height = int(le32(b, 24));
        font.width = int(le32(b, 28));
        font.bytesPerRow = (font.width + 7) / 8;
        version2 = true;
        // glyph() works out its offsets from height and bytesPerRow, so the size in the file must
        // agree. A glyph 9 pixels wide and 16 high has 2 bytes a row and must state 32.
        if (glyphSize != std::size_t(font.height) * font.bytesPerRow) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Header values too large for an int have turned negative and fail here as well. At the upper
    // limits a glyph takes 1024 bytes and the whole set 64 MiB, which bounds what is copied below.
    if (font.width <= 0 || font.height <= 0 || font.glyphCount <= 0 || font.width > 64 || font.height > 128 ||
        font.glyphCount > 65536)
        return std::nullopt;
    const std::size_t bitmapEnd = bitmapStart + std::size_t(font.glyphCount) * glyphSize;
    // This must come before the copy and the subspan, which both trust bitmapEnd. If it equals the
    // size, the table is empty and its reader names nothing.
    if (bitmapEnd > b.size()) return std::nullopt;
    font.bitmaps.assign(b.begin() + bitmapStart, b.begin() + bitmapEnd);
    auto table = b.subspan(bitmapEnd);
    if (!hasTable)
        nameGlyphsByIndex(font);
    else if (version2)
        readPsf2Table(font, table);
    else
        readPsf1Table(font, table);
    return font;
}

std::optional<PsfFont> readPsfFont(const std::string& path) {
    // gzread reads plain files unchanged, so both forms go through it.
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    int n;
    while ((n = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    // gzread returns 0 at the end and a negative number on an error. In that case the bytes read
    // so far are dropped rather than parsed.
    const bool failed = n < 0;
    gzclose(file);
    if (failed) return std::nullopt;
    return parsePsfFont(bytes);
}

}  // namespace graphics

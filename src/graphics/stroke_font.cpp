/*
 * Reads a font of pen strokes from text records. parseStrokeFont joins lines until a record has
 * the length its vertex count calls for, parseRecord turns it into strokes, and the glyph is
 * stored under the next character code, from 32 upwards. The codes come from the order of the
 * records alone; the number at the start of each is not read.
 */
#include "graphics/stroke_font.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace graphics {
namespace {

constexpr int firstCode = 32;

// A glyph record: 5 columns of number, 3 of vertex count, then that many coordinate pairs,
// each letter standing for its distance from 'R'; " R" lifts the pen. The first pair holds
// the left and right edge. Long records may run over several lines.
std::optional<StrokeGlyph> parseRecord(const std::string& record) {
    if (record.size() < 8) return std::nullopt;
    int count = 0;
    for (int i = 5; i < 8; ++i) {
        // Anything but a digit is skipped, so a count padded with blanks, "  9", reads as 9.
        if (std::isdigit(static_cast<unsigned char>(record[i]))) count = count * 10 + (record[i] - '0');
    }
    // The count includes the pair of edges, so 1 is valid: a glyph with a width and no strokes,
    // such as a space.
    if (count < 1 || record.size() < 8 + 2 * std::size_t(count)) return std::nullopt;
    StrokeGlyph g;
    g.left = record[8] - 'R';
    g.right = record[9] - 'R';
    std::vector<StrokePoint> stroke;
    for (int v = 1; v < count; ++v) {
        const char a = record[8 + 2 * v];
        const char b = record[9 + 2 * v];
        if (a == ' ' && b == 'R') {
            // Two pen lifts in a row, or one at the start, add no empty stroke. The clear below
            // puts the moved-from vector back into a known state.
            if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
            stroke.clear();
            continue;
        }
        // Letters before 'R' give negative coordinates: 'M' is -5.
        stroke.push_back({a - 'R', b - 'R'});
    }
    if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
    return g;
}

}  // namespace

// Null means that the code lies outside the table or has no glyph. Otherwise the pointer leads
// into this font and is good only as long as the font is.
const StrokeGlyph* StrokeFont::glyph(unsigned char code) const {
    if (code >= glyphs_.size() || !glyphs_[code]) return nullptr;
    return &*glyphs_[code];
}

void StrokeFont::setGlyph(unsigned char code, StrokeGlyph glyph) {
    if (code < glyphs_.size()) glyphs_[code] = std::move(glyph);
}

std::optional<StrokeFont> parseStrokeFont(const std::string& text) {
    StrokeFont font;
    std::istringstream in(text);
    std::string line;
    std::string record;
    int expected = 0;
    int code = firstCode;
    bool any = false;
    while (std::getline(in, line)) {
        // A '\r' left inside a record that runs on would shift each later pair by one character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (record.empty()) {
            // Short lines between records are passed over and use up no character code.
            if (line.size() < 8) continue;
            expected = 0;
            for (int i = 5; i < 8; ++i)
                if (std::isdigit(static_cast<unsigned char>(line[i]))) expected = expected * 10 + (line[i] - '0');
            record = line;
        } else {
            record += line;
        }
        // A count of 9 needs 8 + 18 = 26 characters; until then the next line is joined on.
        if (record.size() < 8 + 2 * std::size_t(expected)) continue;
        if (auto g = parseRecord(record)) {
            if (code < 128) font.setGlyph(static_cast<unsigned char>(code), std::move(*g));
            any = true;
        }
        // A record that could not be parsed still uses up its code, so the glyphs after it keep
        // their places.
        ++code;
        record.clear();
    }
    // Text without a single usable record is no font. A record left unfinished at the end is
    // dropped.
    if (!any) return std::nullopt;
    return font;
}

std::optional<StrokeFont> readStrokeFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseStrokeFont(text.str());
}

}  // namespace graphics

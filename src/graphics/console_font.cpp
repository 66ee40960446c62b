#include "graphics/console_font.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "graphics/psf_font.h"
#include "text/cp437.h"

namespace graphics {
namespace {

// Character sets that cover CP437 best first; VGA-style faces look most like the PC's own.
constexpr std::string_view families[] = {"Uni2", "FullGreek", "Lat15", "Uni1"};
// The position is the rank, so reordering changes which file wins; a file whose face is not listed
// here is ignored.
constexpr std::string_view faces[] = {"VGA", "Fixed", "TerminusBoldVGA", "Terminus", "TerminusBold"};

// Characters some fonts carry only under a look-alike code point.
struct Alternate {
    char32_t wanted;
    char32_t instead;
};
constexpr Alternate alternates[] = {
    {U'\u25BA', U'\u25B6'}, {U'\u25C4', U'\u25C0'}, {U'\u00A0', U' '},
    {U'\u2219', U'\u00B7'}, {U'\u00B5', U'\u03BC'}, {U'\u03A9', U'\u2126'},
};

struct Candidate {
    std::string path;
    ConsoleFontSize size;
    int family;
    int face;
};

// "Uni2-VGA28x16.psf.gz": family, face, height, then "x" and width when it is not 8.
std::optional<Candidate> candidateFromName(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    for (std::string_view suffix : {".psf.gz", ".psf"}) {
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            name.resize(name.size() - suffix.size());
            break;
        }
    }
    const auto dash = name.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto family = std::find(std::begin(families), std::end(families), name.substr(0, dash));
    if (family == std::end(families)) return std::nullopt;
    const std::string rest = name.substr(dash + 1);
    // The face name runs up to the first digit: "TerminusBold32x16" splits into TerminusBold,
    // height 32 and width 16.
    const auto digits = rest.find_first_of("0123456789");
    if (digits == std::string::npos) return std::nullopt;
    const auto face = std::find(std::begin(faces), std::end(faces), rest.substr(0, digits));
    if (face == std::end(faces)) return std::nullopt;
    char* end = nullptr;
    const long height = std::strtol(rest.c_str() + digits, &end, 10);
    long width = 8;
    if (*end == 'x') width = std::strtol(end + 1, &end, 10);
    // Anything left after the numbers rejects the name. An "x" with no digits after it parses as
    // width 0 and is rejected as well.
    if (*end != '\0' || height <= 0 || width <= 0) return std::nullopt;
    return Candidate{
        path.string(), {int(width), int(height)}, int(family - std::begin(families)), int(face - std::begin(faces))};
}

std::vector<Candidate> candidatesIn(const std::string& directory) {
    std::vector<Candidate> found;
    std::error_code error;
    // With the error code, a directory that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (auto c = candidateFromName(entry.path())) found.push_back(*c);
    }
    return found;
}

// Exact size first, then the nearest heights of the same width, then other widths;
// within a size the better character set and face first.
void rankFor(std::vector<Candidate>& list, ConsoleFontSize wanted) {
    auto key = [wanted](const Candidate& c) {
        // False sorts before true, so the same width comes first: for 8 x 16 wanted, an 8 x 8 font
        // ranks ahead of a 16 x 16 one. The path comes last to make the order independent of how
        // the directory is listed.
        return std::tuple(c.size.width != wanted.width, std::abs(c.size.height - wanted.height),
                          std::abs(c.size.width - wanted.width), c.family, c.face, c.path);
    };
    std::sort(list.begin(), list.end(), [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
}

enum class Names { primaryOnly, any };

// The look-alike is tried only after the wanted character fails, and under the same name rule; it
// may be missing too.
std::optional<int> glyphOf(const PsfFont& font, char32_t ch, Names names) {
    auto lookUp = [&](char32_t c) { return names == Names::primaryOnly ? font.primaryGlyphFor(c) : font.glyphFor(c); };
    if (auto g = lookUp(ch)) return g;
    for (const Alternate& a : alternates)
        if (a.wanted == ch) return lookUp(a.instead);
    return std::nullopt;
}

// A glyph of another size brought to the cell: each cell pixel is set when any source pixel
// it covers is, so thin strokes survive shrinking.
std::vector<std::uint8_t> scaledGlyph(const PsfFont& font, int glyph, ConsoleFontSize cell) {
    const auto source = font.glyph(glyph);
    const int cellBytes = (cell.width + 7) / 8;
    std::vector<std::uint8_t> rows(std::size_t(cell.height) * cellBytes, 0);
    auto sourceDot = [&](int x, int y) {
        return (source[std::size_t(y) * font.bytesPerRow + x / 8] >> (7 - x % 8)) & 1;
    };
    for (int y = 0; y < cell.height; ++y) {
        // The range of source rows this cell row covers. Shrinking 16 rows to 8, row 3 covers rows
        // 6 and 7. Enlarging 8 to 16, row 2 would get the empty range 1 to 1, so the maximum
        // widens it to one row.
        const int y0 = y * font.height / cell.height;
        const int y1 = std::max(y0 + 1, (y + 1) * font.height / cell.height);
        for (int x = 0; x < cell.width; ++x) {
            const int x0 = x * font.width / cell.width;
            const int x1 = std::max(x0 + 1, (x + 1) * font.width / cell.width);
            bool on = false;
            for (int sy = y0; sy < y1 && !on; ++sy)
                for (int sx = x0; sx < x1 && !on; ++sx) on = sourceDot(sx, sy);
            if (on) rows[std::size_t(y) * cellBytes + x / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
    }
    return rows;
}

// Takes from this font every glyph still missing; true when none is missing any more.
bool fillFrom(ConsoleFont& cp437Font, const PsfFont& font, Names names) {
    const ConsoleFontSize cell{cp437Font.cellWidth(), cp437Font.cellHeight()};
    const bool sameSize = font.width == cell.width && font.height == cell.height;
    bool complete = true;
    for (int code = 0; code < 256; ++code) {
        // Codes already filled are left alone, which is what gives earlier files precedence over
        // later ones.
        if (cp437Font.hasGlyph(code)) continue;
        if (auto g = glyphOf(font, cp437::toUnicode(code), names)) {
            if (sameSize)
                cp437Font.setGlyph(code, font.glyph(*g));
            else
                cp437Font.setGlyph(code, scaledGlyph(font, *g, cell));
        } else {
            complete = false;
        }
    }
    return complete;
}

}  // namespace

// Rows are padded to whole bytes, so a cell 10 pixels wide takes 2 bytes per row. The zero fill
// makes a code blank until its glyph is set.
ConsoleFont::ConsoleFont(int cellWidth, int cellHeight)
    : width_(cellWidth), height_(cellHeight), rows_(std::size_t(256) * cellHeight * ((cellWidth + 7) / 8), 0) {}

// A view into the font's own storage, not a copy: it must not outlive the font, and a later
// setGlyph for the same code shows through it.
std::span<const std::uint8_t> ConsoleFont::glyphRows(unsigned char code) const {
    const std::size_t size = std::size_t(height_) * bytesPerRow();
    return std::span<const std::uint8_t>(rows_).subspan(code * size, size);
}

bool ConsoleFont::dot(unsigned char code, int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (glyphRows(code)[std::size_t(y) * bytesPerRow() + x / 8] >> (7 - x % 8)) & 1;
}

void ConsoleFont::setGlyph(unsigned char code, std::span<const std::uint8_t> rows) {
    const std::size_t size = std::size_t(height_) * bytesPerRow();
    // Copies no more than one glyph's space, so longer data cannot run into the next code; shorter
    // data leaves the remaining rows as they were.
    std::copy_n(rows.begin(), std::min(size, rows.size()), rows_.begin() + code * size);
    // Set even when the rows are all blank, so a glyph that is meant to be empty, like the space,
    // counts as found.
    found_[code] = true;
}

std::optional<ConsoleFont> loadConsoleFont(int cellHeight, int cellWidth, const std::string& directory) {
    // The size struct takes width first, whereas this function's parameters put height first.
    const ConsoleFontSize wanted{cellWidth, cellHeight};
    std::vector<Candidate> list = candidatesIn(directory);
    rankFor(list, wanted);
    // Ranking puts an exact match at the front if there is one, so looking at the first entry is
    // enough.
    if (list.empty() || !(list.front().size == wanted)) return std::nullopt;
    // A glyph under its own name in any file beats a look-alike named in a better file.
    std::vector<PsfFont> files;
    ConsoleFont font(cellWidth, cellHeight);
    bool complete = false;
    for (const Candidate& c : list) {
        auto file = readPsfFont(c.path);
        if (!file) continue;
        // The name promised this size; a file that lies about it is not used as the base.
        if (files.empty() && (file->width != cellWidth || file->height != cellHeight)) continue;
        // Kept even after its glyphs are taken, because the second pass goes through the same
        // files again.
        files.push_back(std::move(*file));
        // The assignment is intended: once all 256 codes are filled, no further file is read and
        // the second pass is skipped.
        if ((complete = fillFrom(font, files.back(), Names::primaryOnly))) break;
    }
    if (files.empty()) return std::nullopt;
    // Codes still missing after this pass stay blank, and the font is returned all the same;
    // hasGlyph tells them apart.
    for (std::size_t i = 0; i < files.size() && !complete; ++i) complete = fillFrom(font, files[i], Names::any);
    return font;
}

}  // namespace graphics

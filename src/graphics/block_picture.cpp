/*
 * Turns an indexed image into a grid of two-coloured character cells, lays texts over it and
 * encodes the result as terminal escape sequences. renderBlocks reduces the image to block pixels,
 * chooses two colours for each cell by vote and finds the glyph for the foreground pixels.
 * overlayTexts then replaces cells of that grid with characters, so it has to run after
 * renderBlocks and before encodeBlocks. The BlockPicture carries everything between the three; no
 * state is kept from one call to the next.
 */
#include "graphics/block_picture.h"

#include <algorithm>
#include <array>

#include "graphics/colours.h"

namespace graphics {
namespace {

// Indexed by the mask glyphFor describes: 3 is the top half, 5 (bits 0 and 2) the left half, 10
// the right half, 15 the full block.
constexpr char32_t quadrantGlyphs[16] = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588',
};

// Bits from the top left, row by row: bit 0 top left, bit 1 top right, bit 2 the next row ...
char32_t glyphFor(BlockSet set, int mask) {
    switch (set) {
    case BlockSet::halves: return mask == 1 ? U'\u2580' : mask == 2 ? U'\u2584' : mask == 3 ? U'\u2588' : U' ';
    case BlockSet::quadrants: return quadrantGlyphs[mask];
    case BlockSet::sextants:
        if (mask == 0) return U' ';
        if (mask == 63) return U'\u2588';
        if (mask == 21) return U'\u258C';  // the left and right halves live elsewhere
        if (mask == 42) return U'\u2590';
        // The sextants run from U+1FB00 in mask order, leaving out 0, 21, 42 and 63. Each half
        // passed over moves later masks down by one: 20 gives U+1FB13, 22 gives U+1FB14, and 62
        // gives U+1FB3B.
        return char32_t(0x1FB00 + mask - 1 - (mask > 21) - (mask > 42));
    }
    return U' ';
}

// The squared distance in RGB; without the root it still orders colours correctly, and it is only
// compared.
int distance(std::uint8_t a, std::uint8_t b) {
    const Rgb x = standardColours[a], y = standardColours[b];
    const int dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b;
    return dr * dr + dg * dg + db * db;
}

// The colour of one block pixel over its source area: the most frequent colour, unless
// another covers at least a full row or column of the area (a line crossing it).
std::uint8_t areaColour(const IndexedImage& image, int x0, int y0, int x1, int y1) {
    // One counter for each of the 16 colours, so the image's values must be below 16.
    std::array<int, 16> count{};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++count[image.at(x, y)];
    // max_element returns the first maximum, so a tie goes to the lower colour number.
    const int most = int(std::max_element(count.begin(), count.end()) - count.begin());
    int second = -1;
    for (int c = 0; c < 16; ++c)
        if (c != most && count[c] > 0 && (second < 0 || count[c] > count[second])) second = c;
    // The shorter side is the length of the shortest line that can cross the area. In an area of 8
    // x 4, 4 pixels of the second colour win over 28 of the first; in one a single pixel wide, one
    // pixel is enough.
    const int line = std::min(x1 - x0, y1 - y0);
    return std::uint8_t(second >= 0 && count[second] >= line ? second : most);
}

// The leading byte tells the length and holds the top bits, and each further byte holds six more.
// U+2580 becomes E2 96 80; the sextants lie above U+FFFF and take four bytes.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

// SGR numbers of the 16 colours in colour-number order (blue is ANSI 4, red ANSI 1 ...).
constexpr int ansiOf[16] = {0, 4, 2, 6, 1, 5, 3, 7, 60, 64, 62, 66, 61, 65, 63, 67};

// The nearest of the colour cube's levels 0, 95, 135, 175, 215 and 255, with the limits halfway
// between them: 154 gives 2 (135), 155 gives 3 (175).
int cubeIndex(std::uint8_t v) { return v < 48 ? 0 : v < 115 ? 1 : (v - 35) / 40; }

// Appends only the SGR parameters, without the introducer or the closing m, so that encodeBlocks
// can join two colours in one sequence. In ansi16 the bright colours come out as 90 to 97 and 100
// to 107: colour 9 is 94 as foreground and 104 as background.
void appendColour(std::string& out, std::uint8_t colour, bool background, BlockColours mode) {
    const Rgb c = standardColours[colour];
    switch (mode) {
    case BlockColours::ansi16: out += std::to_string((background ? 40 : 30) + ansiOf[colour]); break;
    case BlockColours::palette256:
        out += background ? "48;5;" : "38;5;";
        out += std::to_string(16 + 36 * cubeIndex(c.r) + 6 * cubeIndex(c.g) + cubeIndex(c.b));
        break;
    case BlockColours::trueColour:
        out += background ? "48;2;" : "38;2;";
        out += std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
        break;
    }
}

}  // namespace

int blockColumnsPerCell(BlockSet set) { return set == BlockSet::halves ? 1 : 2; }
int blockRowsPerCell(BlockSet set) { return set == BlockSet::sextants ? 3 : 2; }

BlockPicture renderBlocks(const IndexedImage& image, int columns, int rows, BlockSet set) {
    BlockPicture picture;
    picture.columns = std::max(columns, 0);
    picture.rows = std::max(rows, 0);
    picture.cells.resize(std::size_t(picture.columns) * picture.rows);
    const int across = blockColumnsPerCell(set), down = blockRowsPerCell(set);
    const int pixelsAcross = picture.columns * across, pixelsDown = picture.rows * down;
    // With nothing to draw or nothing to draw from, the cells keep their defaults: blanks in
    // colour 0.
    if (pixelsAcross == 0 || pixelsDown == 0 || image.width == 0 || image.height == 0) return picture;
    // Neighbouring block pixels share an edge, so the areas cover the image without gap or overlap
    // when it shrinks: a width of 10 over 4 block pixels has the edges 0, 2, 5, 7 and 10. The
    // 64-bit product avoids overflow.
    auto edgeX = [&](int px) { return int(std::int64_t(px) * image.width / pixelsAcross); };
    auto edgeY = [&](int py) { return int(std::int64_t(py) * image.height / pixelsDown); };
    std::array<std::uint8_t, 6> sub{};
    for (int row = 0; row < picture.rows; ++row) {
        for (int column = 0; column < picture.columns; ++column) {
            const int n = across * down;
            std::array<int, 16> votes{};
            for (int i = 0; i < n; ++i) {
                const int px = column * across + i % across, py = row * down + i / across;
                const int x0 = edgeX(px), y0 = edgeY(py);
                // When the image is enlarged, both edges can fall on the same source pixel; the
                // area must still hold one, or areaColour would have nothing to count.
                const int x1 = std::max(x0 + 1, edgeX(px + 1)), y1 = std::max(y0 + 1, edgeY(py + 1));
                sub[i] = areaColour(image, x0, y0, std::min(x1, image.width), std::min(y1, image.height));
                ++votes[sub[i]];
            }
            // Two colours a cell: the commonest, then the commonest other; the rest go to
            // whichever of the two is nearer.
            const int first = int(std::max_element(votes.begin(), votes.end()) - votes.begin());
            int second = -1;
            for (int c = 0; c < 16; ++c)
                if (c != first && votes[c] > 0 && (second < 0 || votes[c] > votes[second])) second = c;
            BlockCell& cell = picture.cells[std::size_t(row) * picture.columns + column];
            // A cell of one colour becomes a blank with both colours equal, and encodeBlocks then
            // sends only its background.
            if (second < 0) {
                cell = {U' ', std::uint8_t(first), std::uint8_t(first)};
                continue;
            }
            int mask = 0;
            // Bit i is block pixel i, row by row, the order glyphFor expects. A third colour
            // equally near to both stays with the first, the background.
            for (int i = 0; i < n; ++i) {
                const bool isSecond =
                    sub[i] == second ||
                    (sub[i] != first && distance(sub[i], std::uint8_t(second)) < distance(sub[i], std::uint8_t(first)));
                if (isSecond) mask |= 1 << i;
            }
            cell = {glyphFor(set, mask), std::uint8_t(second), std::uint8_t(first)};
        }
    }
    return picture;
}

void overlayTexts(BlockPicture& picture, const std::vector<term::PictureText>& texts, int pictureWidth,
                  int pictureHeight) {
    if (picture.columns <= 0 || picture.rows <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return;
    // Marks cells written by earlier texts of this call, so texts first in the list keep their
    // place and later ones give way.
    std::vector<bool> taken(picture.cells.size(), false);
    for (const term::PictureText& t : texts) {
        const int n = int(t.text.size());
        if (n == 0) continue;
        // One character a cell, side by side, centred on the box: spread out to the box's
        // width the letters of a word would stand apart.
        const int boxLeft = int(std::int64_t(t.left) * picture.columns / pictureWidth);
        const int boxRight = int(std::int64_t(t.left + t.width) * picture.columns / pictureWidth);
        // A text wider than its box sticks out on both sides, but never starts left of column 0.
        // For a box from 10 to 20 and 5 characters, (30 - 5 + 1) / 2 gives 13, so columns 13 to
        // 17.
        const int start = std::max(0, (boxLeft + boxRight - n + 1) / 2);
        std::vector<int> columns(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) columns[std::size_t(i)] = start + i;
        const int middle = int(std::int64_t(t.top + t.height / 2) * picture.rows / pictureHeight);
        // Characters beyond the right edge and spaces cannot collide, so only visible letters on
        // cells already taken rule out a row.
        const auto fits = [&](int row) {
            if (row < 0 || row >= picture.rows) return false;
            for (int i = 0; i < n; ++i) {
                const int c = columns[std::size_t(i)];
                if (c < picture.columns && t.text[std::size_t(i)] != U' ' &&
                    taken[std::size_t(row) * picture.columns + c])
                    return false;
            }
            return true;
        };
        // Blanks before and after the words leave the shapes under them alone.
        const std::size_t lastLetter = t.text.find_last_not_of(U" ");
        if (lastLetter == std::u32string::npos) continue;
        const int first = int(t.text.find_first_not_of(U" ")), last = int(lastLetter);
        int row = middle;
        // Tries the row below, then the one above. Once a row fits, the other step changes
        // nothing; if none fits, the text stays on its middle row and its letters overwrite what
        // is there.
        for (int step : {1, -1})
            if (!fits(row) && fits(middle + step)) row = middle + step;
        // A box outside the picture can leave the row out of range, and the text is then dropped.
        if (row < 0 || row >= picture.rows) continue;
        for (int i = 0; i < n; ++i) {
            const int c = columns[std::size_t(i)];
            const char32_t ch = t.text[std::size_t(i)];
            if (c >= picture.columns) continue;
            const std::size_t at = std::size_t(row) * picture.columns + c;
            // A blank between words is a blank, unless another text has the cell.
            const bool blank = ch == U' ' || ch == 0;
            if (blank && (taken[at] || i < first || i > last)) continue;
            BlockCell& cell = picture.cells[at];
            // Over the cell's main colour; over its other one where that would hide it.
            std::uint8_t ground = cell.background != t.colour ? cell.background : cell.foreground;
            // Both cell colours equal the text's, so flip its four bits to get a different one: 7
            // gives 8, 15 gives 0.
            if (ground == t.colour) ground = std::uint8_t(t.colour ^ 0x0F);
            cell = blank ? BlockCell{U' ', ground, ground} : BlockCell{ch, t.colour, ground};
            taken[at] = true;
        }
    }
}

// Colours are sent only where they change from the last ones sent. Starting at -1, which no cell
// has, makes the first cell set its background whatever the terminal had before.
std::string encodeBlocks(const BlockPicture& picture, int left, int top, BlockColours colours) {
    std::string out;
    int foreground = -1, background = -1;
    for (int row = 0; row < picture.rows; ++row) {
        // Each row sets the cursor itself, counted from 1, so drawing does not depend on line wrap
        // and leaves cells beside the picture alone.
        out += "\x1b[" + std::to_string(top + row + 1) + ";" + std::to_string(left + 1) + "H";
        for (int column = 0; column < picture.columns; ++column) {
            const BlockCell& cell = picture.at(column, row);
            // A blank needs only its background.
            const bool blank = cell.glyph == U' ';
            // A blank shows no foreground, so a differing one is neither sent nor remembered; the
            // next visible glyph is compared with the colour the terminal really has.
            const bool newForeground = !blank && cell.foreground != foreground;
            const bool newBackground = cell.background != background;
            if (newForeground || newBackground) {
                out += "\x1b[";
                if (newForeground) appendColour(out, cell.foreground, false, colours);
                if (newForeground && newBackground) out += ';';
                if (newBackground) appendColour(out, cell.background, true, colours);
                out += 'm';
                if (newForeground) foreground = cell.foreground;
                background = cell.background;
            }
            out += utf8(cell.glyph);
        }
    }
    // Resets the attributes so that later output does not inherit the last cell's colours.
    out += "\x1b[0m";
    return out;
}

}  // namespace graphics

/*
 * Fills rows of terminal cells from CP437 or Unicode text and keeps the halves of wide characters
 * paired. The DrawBuffer writers clip against the row, store their cells, then settle what they
 * touched, since overwriting one half of a wide character strands the other. Runs of CP437 text
 * consist of whole cells and need a look at their two borders alone; Unicode text can break a
 * character inside its range, so all of that range is settled.
 */
#include "ui/draw_buffer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/char_width.h"
#include "text/utf8.h"

namespace ui {

namespace {

// cp437::glyphs as cells hold them: 0x00 stays U+0000.
constexpr std::array<char32_t, 256> cellGlyphs = [] {
    std::array<char32_t, 256> glyphs{};
    for (size_t b = 1; b < glyphs.size(); ++b) glyphs[b] = cp437::glyphs[b];
    return glyphs;
}();

// The cells x-1 and x: a border between two whole cells needs nothing.
void settleBorder(term::Cell* row, int width, int x) {
    const bool left = x > 0 && x - 1 < width && row[x - 1].part != term::CellPart::Whole;
    const bool right = x >= 0 && x < width && row[x].part != term::CellPart::Whole;
    if (left || right) term::settleWide(row, width, x, x);
}

}  // namespace

void settleBorders(term::Cell* row, int width, int from, int to) {
    settleBorder(row, width, from);
    if (to != from) settleBorder(row, width, to);
}

// first must not lie beyond last, or the closing loop would run past the row; moveChar returns
// early for that reason. Ten cells take two rounds of four and two single stores.
void fillCells(term::Cell* first, term::Cell* last, const term::Cell& c) {
    // as one 16-byte value the compiler keeps the cell in a vector register: one store each
    using Block = uint32_t __attribute__((vector_size(sizeof(term::Cell))));
    Block block{};
    std::memcpy(&block, &c, sizeof block);
    const auto put = [&block](term::Cell* at) { std::memcpy(static_cast<void*>(at), &block, sizeof block); };
    for (; last - first >= 4; first += 4) {
        put(first);
        put(first + 1);
        put(first + 2);
        put(first + 3);
    }
    for (; first != last; ++first) put(first);
}

// The fill sets attribute, part and marks, which leaves just the character to store. Neighbouring
// wide characters are not settled here, as the row's bounds are unknown.
void putCp437(term::Cell* cells, const uint8_t* bytes, size_t n, uint8_t attr) {
    fillCells(cells, cells + n, term::Cell{U' ', attr});
    for (size_t i = 0; i < n; ++i) cells[i].ch = cellGlyphs[bytes[i]];
}

void DrawBuffer::moveChar(int indent, uint8_t ch, uint8_t attr, int count) {
    // An indent left of the row loses its cells there: indent -2 with count 5 fills cells 0 to 2.
    const int from = std::max(indent, 0), to = std::min(indent + count, size());
    if (from >= to) return;
    fillCells(cells_.data() + from, cells_.data() + to, term::cp437Cell(ch, attr));
    settleEdges(from, to);
}

void DrawBuffer::moveStr(int indent, const std::string& text, uint8_t attr) {
    int i = indent;
    for (char c : text) {
        if (i >= size()) break;
        put(i++, term::cp437Cell(static_cast<uint8_t>(c), attr));
    }
    settleEdges(indent, i);
}

void DrawBuffer::moveCStr(int indent, const std::string& text, uint16_t attrs) {
    bool high = false;
    int i = indent;
    for (char c : text) {
        if (c == '~') {
            // The mark itself takes no column. With attrs 0x2F70, "~O~K" gives O 0x2F and K 0x70;
            // an unpaired mark stays in force to the end of the text.
            high = !high;
            continue;
        }
        if (i >= size()) break;
        put(i++, term::cp437Cell(static_cast<uint8_t>(c), static_cast<uint8_t>(high ? attrs >> 8 : attrs & 0xFF)));
    }
    settleEdges(indent, i);
}

void DrawBuffer::putAttribute(int indent, uint8_t attr, int count) {
    for (int i = std::max(indent, 0); i < indent + count && i < size(); ++i) cells_[static_cast<size_t>(i)].attr = attr;
}

void DrawBuffer::setChar(int indent, uint8_t ch) {
    if (indent < 0 || indent >= size()) return;
    put(indent, term::cp437Cell(ch, cells_[static_cast<size_t>(indent)].attr));
    settle(indent, indent + 1);
}

int DrawBuffer::putChar(int indent, char32_t ch, uint8_t attr) {
    ch = unicode::displayable(ch);
    const int width = unicode::charWidth(ch);
    if (width == 0) {
        // Joins the character before; on a wide one, its left half carries the marks.
        int at = indent - 1;
        // With a wide character in cells 4 and 5, a mark at column 6 first finds the right half in
        // 5 and steps to 4. Once the cell's mark slots are full, further marks are dropped.
        if (at >= 0 && at < size() && cells_[static_cast<size_t>(at)].part == term::CellPart::WideRight) --at;
        if (at < 0 || at >= size()) return 0;
        for (char32_t& m : cells_[static_cast<size_t>(at)].marks)
            if (!m) {
                m = ch;
                break;
            }
        return 0;
    }
    if (width == 1) {
        put(indent, term::Cell{ch, attr});
    } else {
        put(indent, term::Cell{ch, attr, term::CellPart::WideLeft});
        // In the last column put drops this half and settle deals with the lone left one; the
        // width returned is still 2.
        put(indent + 1, term::Cell{ch, attr, term::CellPart::WideRight});
    }
    settle(indent, indent + width);
    return width;
}

int DrawBuffer::moveUtf8(int indent, std::string_view utf8, uint8_t attr, uint8_t badAttr) {
    int column = indent;
    // column may equal the size so that a mark after the character in the last column can still
    // join it.
    for (size_t i = 0; i < utf8.size() && column <= size();) {
        const utf8::Decoded d = utf8::decode(utf8, i);
        column += d.valid ? putChar(column, d.ch, attr) : putChar(column, utf8::replacement, badAttr);
        i += static_cast<size_t>(d.length);
    }
    return column - indent;
}

int DrawBuffer::moveUtf8Window(int indent, int columns, std::string_view utf8, int skip, uint8_t attr,
                               uint8_t badAttr) {
    const int limit = std::min(indent + columns, size());
    // Counts from where the unscrolled text would start. With indent 2 and skip 3 that is -1; a
    // wide character on columns 1 and 2 then fails the whole-fit test, and column 2 gets a blank.
    int column = indent - skip;
    bool shown = false;  // whether the last character went in whole, for its marks
    for (size_t i = 0; i < utf8.size() && column < limit;) {
        const utf8::Decoded d = utf8::decode(utf8, i);
        i += static_cast<size_t>(d.length);
        const char32_t ch = d.valid ? d.ch : utf8::replacement;
        const uint8_t a = d.valid ? attr : badAttr;
        const int w = unicode::charWidth(unicode::displayable(ch));
        if (w == 0) {
            // Marks of a character not shown are dropped, as putChar would join them to whatever
            // cell stands before.
            if (shown) putChar(column, ch, a);
            continue;
        }
        shown = column >= indent && column + w <= limit;
        if (shown) {
            putChar(column, ch, a);
        } else {
            for (int c = std::max(column, indent); c < std::min(column + w, limit); ++c) put(c, term::Cell{U' ', a});
        }
        column += w;
    }
    settle(indent, limit);
    return std::max(0, std::min(column, limit) - indent);
}

std::string DrawBuffer::text(int from, int count) const {
    std::string s;
    for (int i = from; i < from + count && i < size(); ++i) s.push_back(term::cp437Of(cells_[static_cast<size_t>(i)]));
    return s;
}

std::string DrawBuffer::textUtf8(int from, int count) const {
    std::string s;
    for (int i = from; i < from + count && i < size(); ++i) term::appendCellUtf8(cells_[static_cast<size_t>(i)], s);
    return s;
}

}  // namespace ui

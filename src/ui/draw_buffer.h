#pragma once
// One row of cells built up before a view writes it.
//
// CP437 text (moveChar, moveStr, moveCStr, setChar) becomes its Unicode glyphs here. Unicode
// text goes in with putChar (one character) or moveUtf8 (UTF-8 bytes): a wide character takes
// two cells, a combining mark joins the cell before it, a wide character cut by the buffer's
// edge shows as a blank, a bad UTF-8 byte as the replacement glyph in its own colour. Each
// returns the columns the text takes, so a caller can lay out what follows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/screen_buffer.h"

namespace ui {

// Writes c into every cell of [first, last): rows of blanks are most of a redraw.
void fillCells(term::Cell* first, term::Cell* last, const term::Cell& c);
// The CP437 glyphs of n bytes as n cells of one attribute (as term::cp437Cell makes them).
void putCp437(term::Cell* cells, const uint8_t* bytes, size_t n, uint8_t attr);
// After whole cells went into [from, to) of a row of width cells: only the wide characters
// they border can be broken (term::settleWide over those two borders).
void settleBorders(term::Cell* row, int width, int from, int to);

class DrawBuffer {
public:
    explicit DrawBuffer(int width = 256) : cells_(static_cast<size_t>(width < 1 ? 1 : width)) {}

    int size() const { return static_cast<int>(cells_.size()); }
    term::Cell& operator[](int i) { return cells_[static_cast<size_t>(i)]; }
    const term::Cell& operator[](int i) const { return cells_[static_cast<size_t>(i)]; }
    const term::Cell* data() const { return cells_.data(); }

    void moveChar(int indent, uint8_t ch, uint8_t attr, int count);
    void moveStr(int indent, const std::string& text, uint8_t attr);
    // Text with ~marks~: the marked parts get the high byte of attrs, the rest the low byte.
    void moveCStr(int indent, const std::string& text, uint16_t attrs);
    // Changes only the attributes of count cells.
    void putAttribute(int indent, uint8_t attr, int count);
    // Changes only the character of one cell (to a CP437 glyph).
    void setChar(int indent, uint8_t ch);

    // One Unicode character at column indent; returns its width (0 for a mark joined to the
    // cell before, 1, or 2). Control characters show as their CP437 glyphs.
    int putChar(int indent, char32_t ch, uint8_t attr);
    // UTF-8 text from column indent; bad bytes show as U+FFFD in badAttr. Returns the columns
    // taken, as far as the buffer reaches.
    int moveUtf8(int indent, std::string_view utf8, uint8_t attr, uint8_t badAttr);
    int moveUtf8(int indent, std::string_view utf8, uint8_t attr) { return moveUtf8(indent, utf8, attr, attr); }
    // The part of UTF-8 text that falls into `columns` cells from column indent, the text's
    // first `skip` columns scrolled off to the left; a wide character cut at either end is a
    // blank. Returns the columns written.
    int moveUtf8Window(int indent, int columns, std::string_view utf8, int skip, uint8_t attr, uint8_t badAttr);

    // The text shown in the buffer, for tests: CP437 ('?' for what it lacks), or UTF-8.
    std::string text(int from, int count) const;
    std::string textUtf8(int from, int count) const;

private:
    void put(int i, term::Cell c) {
        if (i >= 0 && i < size()) cells_[static_cast<size_t>(i)] = c;
    }
    void settle(int from, int to) { term::settleWide(cells_.data(), size(), from, to); }
    void settleEdges(int from, int to) { settleBorders(cells_.data(), size(), from, to); }

    std::vector<term::Cell> cells_;
};

}  // namespace ui

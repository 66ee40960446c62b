#pragma once
// The screen of cells every layer draws into: one Unicode character and one attribute byte per
// cell. A wide character fills two cells (WideLeft, then WideRight with the same character);
// combining marks ride on the cell of the character they follow.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "text/cp437_glyphs.h"

namespace term {

enum class CellPart : uint8_t { Whole, WideLeft, WideRight };

struct Cell {
    char32_t ch = U' ';
    uint8_t attr = 0x07;  // high nibble background, low nibble foreground
    CellPart part = CellPart::Whole;
    uint16_t unused = 0;              // no padding: cells alike are bytes alike
    std::array<char32_t, 2> marks{};  // combining marks after ch; 0 where none
    // As bytes: the encoder compares every cell of a screen on each frame.
    bool operator==(const Cell& o) const { return std::memcmp(this, &o, sizeof(Cell)) == 0; }
};

// The cell that shows a CP437 byte: its Unicode glyph. CP437's 0x00 stays U+0000, shown as a
// blank, so that a screen read back as CP437 tells it from a space.
inline Cell cp437Cell(uint8_t ch, uint8_t attr) { return Cell{ch ? cp437::glyphs[ch] : U'\0', attr}; }

// Turns half of a wide character whose other half was overwritten (or cut off at an edge)
// into a blank, for the cells from-1 .. to of a row of `width` cells.
void settleWide(Cell* row, int width, int from, int to);

// The CP437 byte of what a cell shows, '?' where CP437 has none (either half of a wide one).
char cp437Of(const Cell& cell);

// The text one cell shows, as UTF-8; nothing for the right half of a wide character.
void appendCellUtf8(const Cell& cell, std::string& out);

struct CursorState {
    int x = 0;
    int y = 0;
    bool visible = false;
    bool block = false;  // block shape while overwriting
    bool operator==(const CursorState&) const = default;
};

class ScreenBuffer {
public:
    ScreenBuffer(int width = 80, int height = 25) { resize(width, height); }
    ScreenBuffer(const ScreenBuffer&) = default;
    ScreenBuffer& operator=(const ScreenBuffer& o) {
        if (this == &o) return *this;
        width_ = o.width_;
        height_ = o.height_;
        cells_ = o.cells_;
        cursor = o.cursor;
        changes_ = std::max(changes_, o.changes_) + 1;
        return *this;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
        cells_.assign(static_cast<size_t>(width_) * height_, Cell{});
        ++changes_;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Cell& at(int x, int y) {
        ++changes_;
        return cells_[static_cast<size_t>(y) * width_ + x];
    }
    const Cell& at(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
    void fill(Cell c) {
        cells_.assign(cells_.size(), c);
        ++changes_;
    }
    // Grows with every call that may change cells (the cursor aside), never going back: a
    // screen whose count stands where it stood when it was sent has no new cells to send.
    uint64_t changes() const { return changes_; }

    // The CP437 bytes of one row, one per cell, for tests and screen dumps: '?' where CP437
    // has no such character (both halves of a wide one).
    std::string rowText(int y) const;
    // The row as its characters in UTF-8, a wide character once.
    std::string rowUtf8(int y) const;

    CursorState cursor;

private:
    int width_ = 80;
    int height_ = 25;
    std::vector<Cell> cells_;
    uint64_t changes_ = 0;
};

}  // namespace term

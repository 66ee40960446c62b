#pragma once
// The screen of cells every layer draws into: one CP437 byte and one attribute byte per cell.
#include <cstdint>
#include <string>
#include <vector>

namespace term {

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;  // high nibble background, low nibble foreground
    bool operator==(const Cell&) const = default;
};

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

    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
        cells_.assign(static_cast<size_t>(width_) * height_, Cell{});
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Cell& at(int x, int y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
    const Cell& at(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
    void fill(Cell c) { cells_.assign(cells_.size(), c); }

    // The CP437 bytes of one row, for tests and screen dumps.
    std::string rowText(int y) const {
        std::string s;
        for (int x = 0; x < width_; ++x) s.push_back(static_cast<char>(at(x, y).ch));
        return s;
    }

    CursorState cursor;

private:
    int width_ = 80;
    int height_ = 25;
    std::vector<Cell> cells_;
};

}  // namespace term

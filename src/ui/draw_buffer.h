#pragma once
// One row of cells built up before a view writes it.
#include <cstdint>
#include <string>
#include <vector>

#include "terminal/screen_buffer.h"

namespace ui {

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
    // The text shown in the buffer, for tests.
    std::string text(int from, int count) const;

private:
    std::vector<term::Cell> cells_;
};

}  // namespace ui

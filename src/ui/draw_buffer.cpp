/*
 * Writes characters and attributes into one row of cells, clipped at both ends. Positions below 0
 * are counted but not written, so a text starting at -2 loses its first two characters instead of
 * shifting right.
 */
#include "ui/draw_buffer.h"

namespace ui {

void DrawBuffer::moveChar(int indent, uint8_t ch, uint8_t attr, int count) {
    for (int i = indent; i < indent + count && i < size(); ++i)
        if (i >= 0) cells_[static_cast<size_t>(i)] = term::Cell{ch, attr};
}

void DrawBuffer::moveStr(int indent, const std::string& text, uint8_t attr) {
    int i = indent;
    for (char c : text) {
        if (i >= size()) break;
        if (i >= 0) cells_[static_cast<size_t>(i)] = term::Cell{static_cast<uint8_t>(c), attr};
        ++i;
    }
}

// A tilde switches the attribute and takes no cell: "~L~aden" with attrs 0x0F07 fills five cells,
// L in 0x0F and the rest in 0x07.
void DrawBuffer::moveCStr(int indent, const std::string& text, uint16_t attrs) {
    bool high = false;
    int i = indent;
    for (char c : text) {
        if (c == '~') {
            high = !high;
            continue;
        }
        if (i >= size()) break;
        uint8_t attr = static_cast<uint8_t>(high ? attrs >> 8 : attrs & 0xFF);
        if (i >= 0) cells_[static_cast<size_t>(i)] = term::Cell{static_cast<uint8_t>(c), attr};
        ++i;
    }
}

void DrawBuffer::putAttribute(int indent, uint8_t attr, int count) {
    for (int i = indent; i < indent + count && i < size(); ++i)
        if (i >= 0) cells_[static_cast<size_t>(i)].attr = attr;
}

std::string DrawBuffer::text(int from, int count) const {
    std::string s;
    for (int i = from; i < from + count && i < size(); ++i)
        s.push_back(static_cast<char>(cells_[static_cast<size_t>(i)].ch));
    return s;
}

}  // namespace ui

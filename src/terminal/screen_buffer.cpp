/*
 * Repairs wide characters split by overwriting and turns cells into CP437 or UTF-8 text. The row
 * functions concatenate the per-cell conversions, reading through the const at(), so the change
 * count stays put.
 */
#include "terminal/screen_buffer.h"

#include <algorithm>

#include "text/char_width.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace term {

void settleWide(Cell* row, int width, int from, int to) {
    const auto sameChar = [row](int a, int b) { return row[a].ch == row[b].ch; };
    // Starts one cell early because overwriting a right half at from orphans the left half at
    // from-1. Going left to right, a left half blanked here makes its right half fail next, if
    // that is still within to.
    for (int x = std::max(0, from - 1); x <= to && x < width; ++x) {
        Cell& c = row[x];
        bool broken = false;
        if (c.part == CellPart::WideLeft)
            broken = x + 1 >= width || row[x + 1].part != CellPart::WideRight || !sameChar(x, x + 1);
        else if (c.part == CellPart::WideRight)
            broken = x == 0 || row[x - 1].part != CellPart::WideLeft || !sameChar(x - 1, x);
        if (broken) c = Cell{U' ', c.attr};
    }
}

void appendCellUtf8(const Cell& cell, std::string& out) {
    if (cell.part == CellPart::WideRight) return;
    // Never a control byte: a cell written directly may hold anything.
    if (cell.ch >= 0x20 && cell.ch < 0x7F)
        out.push_back(static_cast<char>(cell.ch));
    else if (cell.ch >= 0xA0 && cell.ch < 0xD800)
        utf8::append(out, cell.ch);
    else
        utf8::append(out, unicode::displayable(cell.ch));
    if (!cell.marks[0]) return;
    // A mark that displayable() would replace is dropped, not substituted.
    for (char32_t m : cell.marks)
        if (m && unicode::displayable(m) == m) utf8::append(out, m);
}

char cp437Of(const Cell& cell) {
    if (cell.ch == 0) return '\0';
    // Wide halves skip the lookup and each give '?', keeping one byte per cell.
    const int ch = cell.part == CellPart::Whole ? cp437::fromUnicode(cell.ch) : -1;
    return ch < 0 ? '?' : static_cast<char>(ch);
}

std::string ScreenBuffer::rowText(int y) const {
    std::string s;
    for (int x = 0; x < width_; ++x) s.push_back(cp437Of(at(x, y)));
    return s;
}

std::string ScreenBuffer::rowUtf8(int y) const {
    std::string s;
    for (int x = 0; x < width_; ++x) appendCellUtf8(at(x, y), s);
    return s;
}

}  // namespace term

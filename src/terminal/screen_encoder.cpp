#include "terminal/screen_encoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

namespace term {
namespace {

struct Rgb {
    uint8_t r, g, b;
};

// The VGA text colours in attribute order.
constexpr Rgb vgaRgb[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Nearest 256-colour entries (colour cube and grey ramp).
constexpr int vga256[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

// VGA orders blue, green, red; ANSI orders red, green, blue.
constexpr int vgaToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void appendNumber(int n, std::string& out) {
    char digits[12];
    int i = 0;
    do {
        digits[i++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (i > 0) out += digits[--i];
}

size_t digitCount(int n) {
    size_t d = 1;
    for (; n >= 10; n /= 10) ++d;
    return d;
}

// Whether row y runs through area (never through an empty one).
bool crossesRow(const CellArea& area, int y) { return y >= area.top && y < area.bottom; }

// The size of csi(n, final).
size_t csiSize(int n) { return 3 + (n != 1 ? digitCount(n) : 0); }

}  // namespace

void ScreenEncoder::appendColour(int vga, bool background, std::string& out) const {
    switch (mode_) {
    case ColourMode::Ansi16: {
        const int base = (vga < 8 ? 30 : 90) + (background ? 10 : 0);
        appendNumber(base + vgaToAnsi[vga & 7], out);
        break;
    }
    case ColourMode::Palette256:
        out += background ? "48;5;" : "38;5;";
        appendNumber(vga256[vga], out);
        break;
    case ColourMode::TrueColour: {
        const Rgb& c = vgaRgb[vga];
        out += background ? "48;2;" : "38;2;";
        appendNumber(c.r, out);
        out += ';';
        appendNumber(c.g, out);
        out += ';';
        appendNumber(c.b, out);
        break;
    }
    }
}

size_t ScreenEncoder::colourSize(int vga, bool background) const {
    switch (mode_) {
    case ColourMode::Ansi16: return vga >= 8 && background ? 3 : 2;
    case ColourMode::Palette256: return 5 + digitCount(vga256[vga]);
    case ColourMode::TrueColour: {
        const Rgb& c = vgaRgb[vga];
        return 7 + digitCount(c.r) + digitCount(c.g) + digitCount(c.b);
    }
    }
    return 0;
}

// A colour pair that is the one set with its halves swapped is reverse video away: frames
// and scroll bars often are. The shorter of the two ways is sent.
void ScreenEncoder::setAttr(uint8_t attr, std::string& out, bool mayReverse) {
    const bool known = attr_ >= 0;
    const bool reversed = known && (attr_ & reverseBit);
    if (known && (attr_ & 0xFF) == attr && (mayReverse || !reversed)) return;
    struct Parts {
        int fg, bg;
        bool blink;
    };
    const auto parts = [this](int a) {
        return Parts{a & 0x0F, blink_ ? (a >> 4) & 7 : (a >> 4) & 0x0F, blink_ && (a & 0x80)};
    };
    const Parts want = parts(attr);
    Parts set = parts(known ? attr_ & 0xFF : 0);  // the colours the terminal has, as set
    if (reversed) std::swap(set.fg, set.bg);
    const bool blinkChanges = want.blink != (known && set.blink);
    const size_t blinkSize = blinkChanges ? (want.blink ? 2 : 3) : 0;
    // Each way: the colours to set (foreground, background) and whether reverse is on after.
    const auto size = [&](int fg, int bg, bool reverse) {
        return (!known || fg != set.fg ? colourSize(fg, false) + 1 : 0) +
               (!known || bg != set.bg ? colourSize(bg, true) + 1 : 0) + blinkSize +
               (reverse != reversed ? (reverse ? 2 : 3) : 0);
    };
    const bool reverse =
        sequences_.reverse && mayReverse && size(want.bg, want.fg, true) < size(want.fg, want.bg, false);
    const int fg = reverse ? want.bg : want.fg, bg = reverse ? want.fg : want.bg;
    out += "\x1b[";
    const size_t start = out.size();
    const auto add = [&out, start](auto&& write) {
        if (out.size() != start) out += ';';
        write();
    };
    // Rendition unknown: everything reset first.
    if (attr_ == unknownRendition) add([&] { out += '0'; });
    if (reverse != reversed) add([&] { out += reverse ? "7" : "27"; });
    if (!known || fg != set.fg) add([&] { appendColour(fg, false, out); });
    if (!known || bg != set.bg) add([&] { appendColour(bg, true, out); });
    if (blinkChanges) add([&] { out += want.blink ? "5" : "25"; });
    out += 'm';
    attr_ = attr | (reverse ? reverseBit : 0);
}

void ScreenEncoder::appendCsi(int n, char final, std::string& out) {
    out += "\x1b[";
    if (n != 1) appendNumber(n, out);
    out += final;
}

// The bytes of the cells from..to-1 of row y written again, or `none` when they are not all
// known to be on the terminal in the current colour already or take `limit` bytes or more.
size_t ScreenEncoder::rewriteSize(int from, int to, int y, const ScreenBuffer& screen, size_t limit) {
    size_t n = 0;
    for (int i = from; i < to && n < limit; ++i) {
        const Cell& c = screen.at(i, y);
        if (c.attr != shownAttr() || !(shown_.at(i, y) == c) || isReserved(i, y) || repaint_.contains(i, y))
            return none;
        // Half a wide character cannot be written again on its own.
        if ((i == from && c.part == CellPart::WideRight) || (i == to - 1 && c.part == CellPart::WideLeft)) return none;
        if (c.part == CellPart::Whole && c.ch >= 0x20 && c.ch < 0x7F && !c.marks[0]) {
            ++n;
        } else {
            scratch_.clear();
            appendCellUtf8(c, scratch_);
            n += scratch_.size();
        }
    }
    return n == 0 || n >= limit ? none : n;
}

void ScreenEncoder::appendRewrite(int from, int to, int y, const ScreenBuffer& screen, std::string& out) {
    for (int i = from; i < to; ++i) appendCellUtf8(screen.at(i, y), out);
}

// Each way is weighed by its size; only the shortest is written out.
void ScreenEncoder::moveTo(int x, int y, const ScreenBuffer& screen, std::string& out) {
    if (curY_ == y && curX_ == x) return;
    enum class Way : uint8_t {
        Absolute,       // CUP
        Head,           // the row only
        Forward,        // row, CUF
        Rewrite,        // row, the cells up to x again
        Back,           // row, CUB
        Backspaces,     // row, BS ...
        ReturnForward,  // row, CR, CUF
        ReturnRewrite,  // row, CR, the cells up to x again
        Return,         // (row), CR
        Column,         // (row), CHA
    };
    Way way = Way::Absolute;
    size_t best = 3 + (x != 0 || y != 0 ? digitCount(y + 1) : 0) + (x != 0 ? 1 + digitCount(x + 1) : 0);
    const auto consider = [&](Way w, size_t size) {
        if (size < best) best = size, way = w;
    };
    // The vertical part: up, down (as line feeds where shorter) or an absolute row.
    enum class Vertical : uint8_t { None, Up, Down, Feeds, Row } vertical = Vertical::None;
    size_t downSize = 0;
    const bool lead = curX_ < 0;  // after the last column the column is unsure: CR settles it
    const int fromX = curX_ < 0 ? 0 : curX_;
    size_t headSize = 0;
    if (curY_ >= 0) {
        if (y != curY_) {
            vertical = y < curY_ ? Vertical::Up : Vertical::Down;
            downSize = csiSize(y < curY_ ? curY_ - y : y - curY_);
            if (y > curY_ && static_cast<size_t>(y - curY_) < downSize) {
                vertical = Vertical::Feeds;
                downSize = static_cast<size_t>(y - curY_);
            }
            if (csiSize(y + 1) < downSize) {
                vertical = Vertical::Row;
                downSize = csiSize(y + 1);
            }
        }
        headSize = (lead ? 1 : 0) + downSize;
        // Relative moves first: they win a tie.
        if (x == fromX) consider(Way::Head, headSize);
        if (x > fromX) {
            consider(Way::Forward, headSize + csiSize(x - fromX));
            if (headSize < best) {
                const size_t r = rewriteSize(fromX, x, y, screen, best - headSize);
                if (r != none) consider(Way::Rewrite, headSize + r);
            }
        }
        if (x < fromX) {
            consider(Way::Back, headSize + csiSize(fromX - x));
            consider(Way::Backspaces, headSize + static_cast<size_t>(fromX - x));
            if (x > 0) {
                consider(Way::ReturnForward, headSize + 1 + csiSize(x));
                if (headSize + 1 < best) {
                    const size_t r = rewriteSize(0, x, y, screen, best - headSize - 1);
                    if (r != none) consider(Way::ReturnRewrite, headSize + 1 + r);
                }
            }
        }
        // A carriage return or an absolute column needs no settled column.
        const size_t absolute = y == curY_ ? 0 : downSize;
        if (x == 0) consider(Way::Return, absolute + 1);
        consider(Way::Column, absolute + csiSize(x + 1));
    }
    const bool head = way != Way::Absolute && !((way == Way::Return || way == Way::Column) && y == curY_);
    if (way == Way::Absolute) {
        out += "\x1b[";
        if (x != 0 || y != 0) appendNumber(y + 1, out);
        if (x != 0) {
            out += ';';
            appendNumber(x + 1, out);
        }
        out += 'H';
    }
    if (head) {
        if (lead && way != Way::Return && way != Way::Column) out += '\r';
        switch (vertical) {
        case Vertical::None: break;
        case Vertical::Up: appendCsi(curY_ - y, 'A', out); break;
        case Vertical::Down: appendCsi(y - curY_, 'B', out); break;
        case Vertical::Feeds: out.append(static_cast<size_t>(y - curY_), '\n'); break;
        case Vertical::Row: appendCsi(y + 1, 'd', out); break;
        }
    }
    switch (way) {
    case Way::Absolute:
    case Way::Head: break;
    case Way::Forward: appendCsi(x - fromX, 'C', out); break;
    case Way::Rewrite: appendRewrite(fromX, x, y, screen, out); break;
    case Way::Back: appendCsi(fromX - x, 'D', out); break;
    case Way::Backspaces: out.append(static_cast<size_t>(fromX - x), '\b'); break;
    case Way::ReturnForward:
        out += '\r';
        appendCsi(x, 'C', out);
        break;
    case Way::ReturnRewrite:
        out += '\r';
        appendRewrite(0, x, y, screen, out);
        break;
    case Way::Return: out += '\r'; break;
    case Way::Column: appendCsi(x + 1, 'G', out); break;
    }
    curX_ = x;
    curY_ = y;
}

void ScreenEncoder::writeCursor(const CursorState& want, const ScreenBuffer& screen, std::string& out) {
    const bool known = valid_;
    if (want.visible && restoreCursor_) {
        // clang-format off
        out += "\x1b" "8";
        // clang-format on
        curX_ = std::clamp(want.x, 0, screen.width() - 1);
        curY_ = std::clamp(want.y, 0, screen.height() - 1);
        attr_ = restoreAttr_;
    }
    restoreCursor_ = false;
    if (want.visible) {
        moveTo(std::clamp(want.x, 0, screen.width() - 1), std::clamp(want.y, 0, screen.height() - 1), screen, out);
        if (!known || !cursor_.visible || cursor_.block != want.block) out += want.block ? "\x1b[1 q" : "\x1b[3 q";
        if (!known || !cursor_.visible) out += "\x1b[?25h";
    } else if (!known || cursor_.visible) {
        out += "\x1b[?25l";
    }
    cursor_ = want;
}

void ScreenEncoder::reserve(const CellArea& area) {
    release();
    reserved_ = area;
}

void ScreenEncoder::release() {
    if (reserved_.empty()) return;
    if (repaint_.empty()) {
        repaint_ = reserved_;
    } else {
        repaint_ = {std::min(repaint_.left, reserved_.left), std::min(repaint_.top, reserved_.top),
                    std::max(repaint_.right, reserved_.right), std::max(repaint_.bottom, reserved_.bottom)};
    }
    reserved_ = {};
}

void ScreenEncoder::shiftCells(int x, int y, bool insert, const ScreenBuffer& screen, std::string& out) {
    const int w = screen.width();
    moveTo(x, y, screen, out);
    out += insert ? "\x1b[@" : "\x1b[P";
    Cell* row = &shown_.at(0, y);
    if (insert)
        std::copy_backward(row + x, row + w - 1, row + w);
    else
        std::copy(row + x + 1, row + w, row + x);
    // The blank the shift brings in has a colour we cannot rely on: made to differ from
    // what it must show, so that it is written.
    const int unknown = insert ? x : w - 1;
    const Cell& want = screen.at(unknown, y);
    shown_.at(unknown, y) = Cell{want.ch ^ 1, want.attr};
}

// The cells from .. to-1 that differ from what shows there once the row moved by offset,
// roughly in bytes: one a cell, a move over each gap, a colour change where the colour
// differs from the cell before (at first the changed cell before `from`). A cell the move
// brings in from outside is unknown: it counts as different.
int ScreenEncoder::writeCost(const Cell* want, const Cell* had, int from, int to, int offset, int limit) {
    int cost = 0, lastWritten = -2, lastAttr = from > 0 ? want[from - 1].attr : -1;
    for (int x = from; x < to && cost <= limit; ++x) {
        const int source = x - offset;
        if (source >= 0 && source < to && want[x] == had[source]) continue;
        cost += 1 + (x != lastWritten + 1 ? 4 : 0) + (want[x].attr != lastAttr ? 8 : 0);
        lastWritten = x;
        lastAttr = want[x].attr;
    }
    return cost;
}

std::optional<ScreenEncoder::Shift> ScreenEncoder::planShift(int y, int first, int last, const ScreenBuffer& screen) {
    const int w = screen.width();
    if (crossesRow(reserved_, y) || crossesRow(repaint_, y)) return std::nullopt;
    // Too short a change to be worth it, or at the last column, where terminals differ.
    if (last - first < 8 || first >= w - 2) return std::nullopt;
    const Cell* want = &screen.at(0, y);
    const Cell* had = &shown_.at(0, y);
    int asIs = 0, right = 0, left = 0;
    // Mostly the whole span moved (a view scrolled sideways, a character typed): two
    // comparisons of memory tell, and only the cells left as they were are counted.
    const size_t span = sizeof(Cell) * static_cast<size_t>(last - first);
    if (std::memcmp(want + first + 1, had + first, span) == 0) right = last - first;
    if (std::memcmp(want + first, had + first + 1, span) == 0) left = last - first;
    const bool exact = right != 0 || left != 0;
    // The row has no marks (the caller made sure): a cell is told by its first word.
    static_assert(offsetof(Cell, marks) == sizeof(uint64_t));
    const auto head = [](const Cell& c) {
        uint64_t word = 0;
        std::memcpy(&word, &c, sizeof word);
        return word;
    };
    if (exact) {
        for (int x = first; x <= last; ++x) asIs += head(want[x]) == head(had[x]);
    } else {
        for (int x = first; x <= last; ++x) {
            const uint64_t cell = head(want[x]);
            asIs += cell == head(had[x]);
            right += x > first && cell == head(had[x - 1]);  // moved one column right: a character inserted
            left += x < last && cell == head(had[x + 1]);    // one column left: a character deleted
        }
    }
    const bool insert = right >= left;
    const int gain = std::max(right, left) - asIs;
    if (gain <= 4) return std::nullopt;
    // Shifting to the row's end also moves what stands after the change; stopping the shift
    // there costs a second move and a second shift instead.
    constexpr int shiftCost = 3, boundedCost = 2 * shiftCost + 5;
    // Past the cost of a bounded shift its exact figure does not matter.
    const int tail = last + 1 >= w ? 0 : writeCost(want, had, last + 1, w, insert ? 1 : -1, boundedCost - shiftCost);
    const bool bounded = last + 1 < w && shiftCost + tail > boundedCost;
    if (gain <= (bounded ? boundedCost : shiftCost + tail)) return std::nullopt;
    return Shift{first, last, insert, bounded, exact};
}

void ScreenEncoder::applyShift(const Shift& shift, int y, const ScreenBuffer& screen, std::string& out) {
    if (!shift.bounded) {
        shiftCells(shift.first, y, shift.insert, screen, out);
    } else if (shift.insert) {
        // Only first..last move: the cell that falls off is taken out at the end first,
        // so that what stands after it (a frame, a scroll bar) comes back to its place.
        shiftCells(shift.last, y, false, screen, out);
        shiftCells(shift.first, y, true, screen, out);
    } else {
        shiftCells(shift.first, y, false, screen, out);
        shiftCells(shift.last, y, true, screen, out);
    }
}

bool ScreenEncoder::hasCompound(int y, const ScreenBuffer& screen) {
    for (int x = 0; x < screen.width(); ++x) {
        const Cell& c = screen.at(x, y);
        if (c.part != CellPart::Whole || c.marks[0]) return true;
    }
    return false;
}

// A wide character written or overwritten on the terminal takes both its cells with it:
// the neighbour that goes too counts as unknown, so that it is written again.
void ScreenEncoder::markWideNeighbours(int y, const ScreenBuffer& screen) {
    const int w = screen.width();
    const auto forget = [&](int x) {
        if (x < 0 || x >= w || shown_.at(x, y) == unknownCell) return false;
        shown_.at(x, y) = unknownCell;
        return true;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 0; x < w; ++x) {
            const Cell& want = screen.at(x, y);
            const Cell& had = shown_.at(x, y);
            if (want == had && !repaint_.contains(x, y)) continue;
            if (want.part == CellPart::WideLeft || had.part == CellPart::WideLeft) changed |= forget(x + 1);
            if (want.part == CellPart::WideRight || had.part == CellPart::WideRight) changed |= forget(x - 1);
        }
    }
}

bool ScreenEncoder::encodeRow(int y, const ScreenBuffer& screen, bool full, std::string& out, size_t limit, int only) {
    const int w = screen.width();
    int from = 0, to = w;
    if (!full) {
        if (rowWide_) markWideNeighbours(y, screen);
        // Only the span from the first to the last changed cell can need writing.
        if (!crossesRow(repaint_, y)) {
            const Cell* want = &screen.at(0, y);
            const Cell* had = &shown_.at(0, y);
            while (from < w && want[from] == had[from]) ++from;
            while (to > from && want[to - 1] == had[to - 1]) --to;
        }
    }
    return writeCells(y, from, to, screen, full, out, limit, only);
}

bool ScreenEncoder::writeCells(int y, int from, int to, const ScreenBuffer& screen, bool full, std::string& out,
                               size_t limit, int only) {
    const int w = screen.width();
    int plainUntil = 0;  // a run up to here is not worth a repeat
    // Without reserved or repainted cells in the row, the cells alike are passed in one go.
    const bool plainRow = !full && !crossesRow(reserved_, y) && !crossesRow(repaint_, y);
    const Cell* want = &screen.at(0, y);
    const Cell* had = &shown_.at(0, y);
    for (int x = from; x < to; ++x) {
        if (plainRow) {
            while (x < to && want[x] == had[x]) ++x;
            if (x == to) break;
        }
        if (isReserved(x, y)) continue;
        const Cell& c = screen.at(x, y);
        if (only >= 0 && c.attr != only) continue;
        if (!full && c == shown_.at(x, y) && !repaint_.contains(x, y)) continue;
        // The right half goes with the left; a half without the other (beside a reserved
        // area) is written as a blank.
        const bool pair = c.part == CellPart::WideLeft && x + 1 < w && !isReserved(x + 1, y);
        if (c.part == CellPart::Whole && !c.marks[0] && (sequences_.repeat || sequences_.erase) && x >= plainUntil) {
            // The cells alike from here: one character and a repeat, or an erase.
            // What already stands at the run's end need not be sent again: the run ends with
            // its last cell still to send.
            int n = 1, needed = 1;
            // Past `to` nothing changed: the run's cells to send end there.
            const int end = full ? w : to;
            for (; x + n < end && !isReserved(x + n, y) && screen.at(x + n, y) == c; ++n)
                if (full || !(shown_.at(x + n, y) == c) || repaint_.contains(x + n, y)) needed = n + 1;
            n = needed;
            if (n > 1) {
                if (writeRun(x, y, n, screen, out)) {
                    x += n - 1;
                    if (out.size() > limit) return false;
                    continue;
                }
                // Written cell by cell: those already shown are passed over.
                plainUntil = x + n;
            }
        }
        // Most cells follow the last one in its colour and are plain ASCII: no call for them.
        if (curX_ != x || curY_ != y) moveTo(x, y, screen, out);
        if (shownAttr() != c.attr) setAttr(c.attr, out);
        if (c.part == CellPart::Whole && c.ch >= 0x20 && c.ch < 0x7F && !c.marks[0])
            out += static_cast<char>(c.ch);
        else if (c.part == CellPart::Whole || pair)
            appendCellUtf8(c, out);
        else
            out += ' ';
        shown_.at(x, y) = c;
        if (pair) {
            ++x;
            shown_.at(x, y) = screen.at(x, y);
        }
        // At the last column the terminal's idea of the cursor varies: assume nothing.
        curX_ = x + 1 < w ? x + 1 : -1;
        if (out.size() > limit) return false;
    }
    return true;
}

bool ScreenEncoder::writeRun(int x, int y, int n, const ScreenBuffer& screen, std::string& out) {
    const int w = screen.width();
    const Cell& c = screen.at(x, y);
    std::string one;  // a few bytes: held in the string itself
    appendCellUtf8(c, one);
    const size_t oneSize = one.size();
    const size_t plain = oneSize * static_cast<size_t>(n);
    // Counted, not built: a row's work allocates nothing.
    const auto digits = [](int v) { return v >= 100 ? 3u : v >= 10 ? 2u : 1u; };
    const bool repeatable = sequences_.repeat && (sequences_.repeatAny || c.ch < 0x80);
    const size_t repeat = repeatable ? oneSize + 3 + (n - 1 > 1 ? digits(n - 1) : 0) : plain + 1;
    // Blanks to the row's end, or in the middle with the way past them still to come.
    const bool blanks = sequences_.erase && c.ch == U' ';
    const size_t erase = !blanks ? plain + 1 : x + n == w ? 3 : 3 + (n > 1 ? digits(n) : 0) + 4;
    const bool erasing = erase < plain && erase <= repeat;
    if (!erasing && repeat >= plain) return false;
    moveTo(x, y, screen, out);
    // Erased cells take the background as set, reverse video or not: it is left off for them.
    setAttr(c.attr, out, !erasing);
    bool moved = true;  // the cursor went past the run
    if (erasing) {
        if (x + n == w)
            out += "\x1b[K";
        else
            appendCsi(n, 'X', out);
        moved = false;
    } else {
        out += one;
        appendCsi(n - 1, 'b', out);
    }
    std::copy_n(&screen.at(x, y), n, &shown_.at(x, y));
    // At the last column the terminal's idea of the cursor varies: assume nothing.
    curX_ = !moved ? x : x + n < w ? x + n : -1;
    return true;
}

// A row that may have moved is shifted on the terminal where the estimate says that pays,
// then written once.
void ScreenEncoder::encodeChangedRow(int y, const ScreenBuffer& screen, std::string& out) {
    const int w = screen.width();
    const Cell* row = &shown_.at(0, y);
    const Cell* want = &screen.at(0, y);
    // Only rows that differ come here, and rows to repaint: the changed span is found from
    // both ends.
    const bool repainted = crossesRow(repaint_, y);
    int first = 0, last = w - 1;
    if (!repainted) {
        while (first < w && want[first] == row[first]) ++first;
        if (first == w) return;
        while (last > first && want[last] == row[last]) --last;
    }
    // Wide characters, shown or to show, beside the changed cells: their neighbours need
    // care. A shift moves the rest of the row: never one with wide characters or marks in it,
    // which is looked at only where a shift may pay.
    const int nearTo = std::min(w, last + 2);
    uint32_t near = 0;
    for (int x = std::max(0, first - 1); x < nearTo; ++x)
        near |= static_cast<uint32_t>(want[x].part) | static_cast<uint32_t>(row[x].part);
    rowWide_ = near != 0;
    const auto plainAfter = [&] {
        uint32_t any = 0;
        for (int x = std::max(0, first - 1); x < w; ++x)
            any |= static_cast<uint32_t>(want[x].part) | static_cast<uint32_t>(row[x].part) | want[x].marks[0] |
                   row[x].marks[0];
        return any == 0;
    };
    std::optional<Shift> shift;
    if (!rowWide_ && last - first >= 8 && plainAfter()) shift = planShift(y, first, last, screen);
    if (shift) applyShift(*shift, y, screen, out);
    if (rowWide_ || repainted) {
        encodeRow(y, screen, false, out);
        return;
    }
    // Only the changed cells, and after a shift to the row's end the rest, can differ now;
    // after an exact shift within them, only the cell it brought in.
    int from = first, to = shift && !shift->bounded ? w : last + 1;
    if (shift && shift->exact) {
        if (shift->insert)
            to = shift->bounded ? first + 1 : to;
        else
            from = last;
    }
    writeCells(y, from, to, screen, false, out);
}

int ScreenEncoder::rowCost(const Cell* want, const Cell* had, int w) {
    if (had) return writeCost(want, had, 0, w, 0);
    int cost = 1, lastAttr = -1;
    for (int x = 0; x < w; ++x) {
        cost += 1 + (want[x].attr != lastAttr ? 8 : 0);
        lastAttr = want[x].attr;
    }
    return cost;
}

void ScreenEncoder::scrollRows(const ScreenBuffer& screen, std::string& out) {
    const int w = screen.width(), h = screen.height();
    const auto want = [&](int y) { return &screen.at(0, y); };
    const auto had = [&](int y) { return &shown_.at(0, y); };
    // One cell first: most rows that differ differ there.
    const auto same = [w](const Cell* a, const Cell* b) { return a[w / 2] == b[w / 2] && std::equal(a, a + w, b); };
    const auto changed = [this](int y) { return changedRows_[static_cast<size_t>(y)] != 0; };
    int top = 0, bottom = h - 1;
    while (top < h && !changed(top)) ++top;
    while (bottom > top && !changed(bottom)) --bottom;
    const int n = bottom - top + 1;
    // Shift k: row y then shows what row y + k showed. Candidates come from the first
    // changed rows, each looked for among the old rows.
    std::array<int, 3> candidates{};
    size_t found = 0;
    for (int probe = top; probe < std::min(top + 3, bottom + 1) && found < candidates.size(); ++probe)
        for (int from = top; from <= bottom && found < candidates.size(); ++from) {
            const int k = from - probe;
            if (k != 0 && std::abs(k) < n - 1 &&
                std::find(candidates.begin(), candidates.begin() + found, k) == candidates.begin() + found &&
                same(want(probe), had(from)))
                candidates[found++] = k;
        }
    if (found == 0) return;
    // Per changed row: what writing it costs as it is and over a blank (kept from frame to
    // frame, so that no frame allocates).
    const auto at = [](std::vector<int>& v, int i) -> int& { return v[static_cast<size_t>(i)]; };
    std::vector<int>& asIs = rowCosts_[0];
    std::vector<int>& fresh = rowCosts_[1];
    std::vector<int>& keep = rowCosts_[2];
    asIs.resize(static_cast<size_t>(n));
    keep.resize(static_cast<size_t>(n) + 1);
    // fresh: summed up to each row, what writing it over a blank costs more than as it is.
    fresh.resize(static_cast<size_t>(n) + 1);
    at(fresh, 0) = 0;
    for (int y = top; y <= bottom; ++y) {
        const int i = y - top;
        at(asIs, i) = rowCost(want(y), had(y), w);
        at(fresh, i + 1) = at(fresh, i) + rowCost(want(y), nullptr, w) - at(asIs, i);
    }
    // Region, the move to its top, the lines deleted or inserted, the region reset, a cursor
    // move that is absolute afterwards.
    const int overhead = 20 + 2 * static_cast<int>(digitCount(bottom + 1));
    int bestK = 0, bestGain = 0, bestTop = 0, bestBottom = 0;
    for (size_t c = 0; c < found; ++c) {
        const int k = candidates[c], m = std::abs(k);
        // keep, summed up to each changed row: the bytes saved where it shows the row k further.
        at(keep, 0) = 0;
        for (int y = top; y <= bottom; ++y) {
            const int from = y + k;
            int saved = 0;
            if (from >= top && from <= bottom) {
                const int i = y - top;
                saved = at(asIs, i) - (same(want(y), had(from)) ? 0 : rowCost(want(y), had(from), w));
            }
            at(keep, y - top + 1) = at(keep, y - top) + saved;
        }
        // Every region r0 .. r1 of the changed rows: the rows it keeps save, the m rows it
        // brings in (at its bottom for k > 0, at its top else) cost their blank's writing.
        for (int r0 = 0; r0 < n; ++r0)
            for (int r1 = r0 + m; r1 < n; ++r1) {
                const int keptFrom = k > 0 ? r0 : r0 + m, keptTo = k > 0 ? r1 - m : r1;
                const int newFrom = k > 0 ? r1 - m + 1 : r0;
                const int gain = at(keep, keptTo + 1) - at(keep, keptFrom) -
                                 (at(fresh, newFrom + m) - at(fresh, newFrom)) - overhead;
                if (gain > bestGain) bestGain = gain, bestK = k, bestTop = top + r0, bestBottom = top + r1;
            }
    }
    if (bestK == 0) return;
    out += "\x1b[";
    appendNumber(bestTop + 1, out);
    out += ';';
    appendNumber(bestBottom + 1, out);
    out += 'r';
    // The region set puts the cursor home; lines deleted at its top move the rest up, lines
    // inserted there move it down.
    out += "\x1b[";
    if (bestTop > 0) appendNumber(bestTop + 1, out);
    out += 'H';
    const int m = std::abs(bestK);
    appendCsi(m, bestK > 0 ? 'M' : 'L', out);
    out += "\x1b[r";
    curX_ = curY_ = -1;
    Cell* rows = &shown_.at(0, 0);
    const auto row = [rows, w](int y) { return rows + static_cast<ptrdiff_t>(y) * w; };
    if (bestK > 0) {
        std::copy(row(bestTop + m), row(bestBottom + 1), row(bestTop));
        std::fill(row(bestBottom + 1 - m), row(bestBottom + 1), unknownCell);
    } else {
        std::copy_backward(row(bestTop), row(bestBottom + 1 - m), row(bestBottom + 1));
        std::fill(row(bestTop), row(bestTop + m), unknownCell);
    }
    // The region's rows differ from what shows there now where they still do.
    for (int y = bestTop; y <= bestBottom; ++y)
        changedRows_[static_cast<size_t>(y)] = std::memcmp(want(y), had(y), sizeof(Cell) * static_cast<size_t>(w)) != 0;
}

// A whole screen is written row by row, and also colour by colour (all cells of one colour,
// the cursor moving over the others, then the next colour): one colour change for many rows
// where a box stands on a pattern. The shorter is sent.
void ScreenEncoder::encodeFull(const ScreenBuffer& screen, std::string& out) {
    const size_t start = out.size();
    for (int y = 0; y < screen.height(); ++y) encodeRow(y, screen, true, out);
    encodeByColour(screen, nullptr, Place{-1, -1, -1}, start, out);
}

void ScreenEncoder::copyRows(const ScreenBuffer& from, ScreenBuffer& to, bool changedOnly) const {
    const size_t w = static_cast<size_t>(from.width());
    for (int y = 0; y < from.height(); ++y)
        if (!changedOnly || changedRows_[static_cast<size_t>(y)])
            std::memcpy(&to.at(0, y), &from.at(0, y), sizeof(Cell) * w);
}

bool ScreenEncoder::encodeByColour(const ScreenBuffer& screen, const ScreenBuffer* before, Place from, size_t start,
                                   std::string& out) {
    const int w = screen.width(), h = screen.height();
    const auto counted = [&](int y) { return !before || changedRows_[static_cast<size_t>(y)] != 0; };
    for (int y = 0; y < h; ++y)
        if (counted(y) && (hasCompound(y, screen) || (before && hasCompound(y, *before)))) return false;
    // The colours of the cells to write by their first cell, and by their number (most first).
    std::array<int, 256> count{};
    std::vector<uint8_t>& byFirst = colourOrder_[0];
    std::vector<uint8_t>& byCount = colourOrder_[1];
    byFirst.clear();
    for (int y = 0; y < h; ++y)
        for (int x = 0; counted(y) && x < w; ++x) {
            const Cell& c = screen.at(x, y);
            if (before && c == before->at(x, y)) continue;
            if (count[c.attr]++ == 0) byFirst.push_back(c.attr);
        }
    if (byFirst.size() < 2) return false;
    byCount = byFirst;
    std::stable_sort(byCount.begin(), byCount.end(), [&count](uint8_t a, uint8_t b) { return count[a] > count[b]; });
    // Both end in the colour the rows end in, which later frames then find as before.
    for (auto& order : colourOrder_)
        if (attr_ >= 0)
            std::stable_partition(order.begin(), order.end(), [this](uint8_t a) { return a != shownAttr(); });
    Place best{curX_, curY_, attr_};
    size_t bestSize = out.size() - start;
    bool trialWins = false;
    rowWide_ = false;
    for (const auto& order : colourOrder_) {
        if (before)
            copyRows(*before, shown_, true);
        else
            shown_.fill(unknownCell);
        curX_ = from.x, curY_ = from.y, attr_ = from.attr;
        trial_.clear();
        bool done = true;
        for (size_t i = 0; done && i < order.size(); ++i)
            for (int y = 0; done && y < h; ++y)
                if (counted(y)) done = encodeRow(y, screen, false, trial_, bestSize - 1, order[i]);
        if (done && trial_.size() < bestSize) {
            bestSize = trial_.size();
            bestBytes_.swap(trial_);
            best = {curX_, curY_, attr_};
            trialWins = true;
        }
    }
    // Whichever way won, the rows written show the screen now.
    copyRows(screen, shown_, before != nullptr);
    curX_ = best.x, curY_ = best.y, attr_ = best.attr;
    if (trialWins) {
        out.resize(start);
        out += bestBytes_;
    }
    return trialWins;
}

bool ScreenEncoder::encodeCells(const ScreenBuffer& screen, std::string& out) {
    const bool full = !valid_ || shown_.width() != screen.width() || shown_.height() != screen.height();
    if (full) {
        out += "\x1b[0m\x1b[2J";
        attr_ = -1;
        curX_ = curY_ = -1;
        valid_ = false;
        shown_ = screen;
    }
    // Where the cursor must end, once its row is done: if rows below still change, the
    // terminal can keep that place (and colour) and come back to it in two bytes.
    const CursorState& want = screen.cursor;
    const int cx = std::clamp(want.x, 0, screen.width() - 1);
    const int cy = std::clamp(want.y, 0, screen.height() - 1);
    size_t keepAt = std::string::npos;
    int keptAttr = -1;
    restoreCursor_ = false;
    // The same screen with no cell touched since it was sent, nothing set aside or released:
    // no row can differ.
    const bool untouched =
        !full && &screen == sentScreen_ && screen.changes() == sentChanges_ && reserved_.empty() && repaint_.empty();
    sentScreen_ = &screen;
    sentChanges_ = screen.changes();
    if (untouched) return false;
    if (full) {
        encodeFull(screen, out);
    } else {
        // Cells compare as bytes: one comparison a row.
        const int w = screen.width();
        changedRows_.assign(static_cast<size_t>(screen.height()), 0);
        int changed = 0;
        for (int y = 0; y < screen.height(); ++y) {
            const Cell* row = &screen.at(0, y);
            const Cell* had = &shown_.at(0, y);
            const bool alike = std::memcmp(row, had, sizeof(Cell) * static_cast<size_t>(w)) == 0;
            changedRows_[static_cast<size_t>(y)] = alike ? 0 : 1;
            changed += alike ? 0 : 1;
        }
        // A view that moved changes many rows; a keystroke's screen a few.
        if (changed >= 4 && sequences_.scroll && reserved_.empty() && repaint_.empty()) scrollRows(screen, out);
    }
    // Many rows changed (a box gone, a window drawn again): what they showed is kept, so that
    // a frame that comes out large can be tried colour by colour as well.
    const bool mayTryColours = !full && reserved_.empty() && repaint_.empty() &&
                               std::count(changedRows_.begin(), changedRows_.end(), 1) >= colourTrialRows;
    const Place rowsFrom{curX_, curY_, attr_};
    const size_t rowsStart = out.size();
    if (mayTryColours) {
        if (before_.width() != screen.width() || before_.height() != screen.height())
            before_.resize(screen.width(), screen.height());
        copyRows(shown_, before_, true);
    }
    for (int y = 0; !full && y < screen.height(); ++y) {
        if (changedRows_[static_cast<size_t>(y)] || crossesRow(repaint_, y)) encodeChangedRow(y, screen, out);
        if (!full && want.visible && y == cy && curX_ == cx && curY_ == cy) {
            keepAt = out.size();
            keptAttr = attr_;
        }
    }
    if (mayTryColours && out.size() - rowsStart > colourTrialBytes &&
        encodeByColour(screen, &before_, rowsFrom, rowsStart, out))
        keepAt = std::string::npos;  // its place in the bytes is gone
    if (keepAt != std::string::npos && (curX_ != cx || curY_ != cy)) {
        std::string way;
        const int x = curX_, y = curY_;
        moveTo(cx, cy, screen, way);
        curX_ = x;
        curY_ = y;
        if (way.size() > 4) {
            // clang-format off
            out.insert(keepAt, "\x1b" "7");
            // clang-format on
            restoreCursor_ = true;
            restoreAttr_ = keptAttr;
        }
    }
    repaint_ = {};
    return full;
}

void ScreenEncoder::encodeCursor(const ScreenBuffer& screen, std::string& out) {
    writeCursor(screen.cursor, screen, out);
    valid_ = true;
}

void ScreenEncoder::encode(const ScreenBuffer& screen, std::string& out) {
    encodeCells(screen, out);
    encodeCursor(screen, out);
}

}  // namespace term

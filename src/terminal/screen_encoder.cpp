#include "terminal/screen_encoder.h"

#include <algorithm>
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

void appendNumber(int n, std::string& out) { out += std::to_string(n); }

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

void ScreenEncoder::setAttr(uint8_t attr, std::string& out) {
    if (attr_ == attr) return;
    const bool known = attr_ >= 0;
    const auto parts = [this](int a) {
        struct {
            int fg, bg;
            bool blink;
        } p{a & 0x0F, blink_ ? (a >> 4) & 7 : (a >> 4) & 0x0F, blink_ && (a & 0x80)};
        return p;
    };
    const auto want = parts(attr);
    const auto had = parts(known ? attr_ : 0);
    std::string sgr;
    const auto add = [&sgr](auto&& write) {
        if (!sgr.empty()) sgr += ';';
        write();
    };
    if (!known || want.fg != had.fg) add([&] { appendColour(want.fg, false, sgr); });
    if (!known || want.bg != had.bg) add([&] { appendColour(want.bg, true, sgr); });
    if (want.blink != (known && had.blink)) add([&] { sgr += want.blink ? "5" : "25"; });
    out += "\x1b[";
    out += sgr;
    out += 'm';
    attr_ = attr;
}

std::string ScreenEncoder::csi(int n, char final) {
    std::string s = "\x1b[";
    if (n != 1) appendNumber(n, s);
    s += final;
    return s;
}

// The cells from..to-1 of row y written again, or "" when they are not all known to be on
// the terminal in the current colour already.
std::string ScreenEncoder::rewrite(int from, int to, int y, const ScreenBuffer& screen) const {
    std::string s;
    for (int i = from; i < to; ++i) {
        const Cell& c = screen.at(i, y);
        if (c.attr != attr_ || !(shown_.at(i, y) == c) || isReserved(i, y) || repaint_.contains(i, y)) return {};
        // Half a wide character cannot be written again on its own.
        if ((i == from && c.part == CellPart::WideRight) || (i == to - 1 && c.part == CellPart::WideLeft)) return {};
        appendCellUtf8(c, s);
    }
    return s;
}

void ScreenEncoder::moveTo(int x, int y, const ScreenBuffer& screen, std::string& out) {
    if (curY_ == y && curX_ == x) return;
    std::string best = "\x1b[";
    if (x != 0 || y != 0) appendNumber(y + 1, best);
    if (x != 0) {
        best += ';';
        appendNumber(x + 1, best);
    }
    best += 'H';
    const auto consider = [&best](std::string s) {
        if (s.size() < best.size()) best = std::move(s);
    };
    if (curY_ >= 0) {
        // After the last column the terminal's column is unsure: a carriage return settles it.
        const std::string lead = curX_ < 0 ? "\r" : "";
        const int fromX = curX_ < 0 ? 0 : curX_;
        // Each keeps the column.
        std::string down;
        if (y != curY_) {
            down = y < curY_ ? csi(curY_ - y, 'A') : csi(y - curY_, 'B');
            if (y > curY_ && y - curY_ < static_cast<int>(down.size()))
                down.assign(static_cast<size_t>(y - curY_), '\n');
            const std::string vpa = csi(y + 1, 'd');
            if (vpa.size() < down.size()) down = vpa;
        }
        // Relative moves first: they win a tie.
        const std::string head = lead + down;
        if (x == fromX) consider(head);
        if (x > fromX) {
            consider(head + csi(x - fromX, 'C'));
            if (std::string r = rewrite(fromX, x, y, screen); !r.empty()) consider(head + r);
        }
        if (x < fromX) {
            consider(head + csi(fromX - x, 'D'));
            consider(head + std::string(static_cast<size_t>(fromX - x), '\b'));
            if (x > 0) {
                consider(head + "\r" + csi(x, 'C'));
                if (std::string r = rewrite(0, x, y, screen); !r.empty()) consider(head + "\r" + r);
            }
        }
        // A carriage return or an absolute column needs no settled column on the same row.
        const std::string absolute = y == curY_ ? "" : head;
        if (x == 0) consider(absolute + "\r");
        consider(absolute + csi(x + 1, 'G'));
    }
    out += best;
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
    if (insert) {
        for (int i = w - 1; i > x; --i) shown_.at(i, y) = shown_.at(i - 1, y);
    } else {
        for (int i = x; i < w - 1; ++i) shown_.at(i, y) = shown_.at(i + 1, y);
    }
    // The blank the shift brings in has a colour we cannot rely on: made to differ from
    // what it must show, so that it is written.
    const int unknown = insert ? x : w - 1;
    const Cell& want = screen.at(unknown, y);
    shown_.at(unknown, y) = Cell{want.ch ^ 1, want.attr};
}

bool ScreenEncoder::shiftRow(int y, const ScreenBuffer& screen, bool bounded, std::string& out) {
    const int w = screen.width();
    if (reserved_.top < reserved_.bottom && y >= reserved_.top && y < reserved_.bottom) return false;
    if (repaint_.top < repaint_.bottom && y >= repaint_.top && y < repaint_.bottom) return false;
    int first = 0;
    while (first < w && screen.at(first, y) == shown_.at(first, y)) ++first;
    int last = w - 1;
    while (last > first && screen.at(last, y) == shown_.at(last, y)) --last;
    // Too short a change to be worth it, or at the last column, where terminals differ.
    if (last - first < 8 || first >= w - 2) return false;
    if (bounded && last >= w - 1) return false;
    // Terminals split wide characters and marks differently when a row moves: written as it is.
    if (hasCompound(y, screen) || hasCompound(y, shown_)) return false;

    const auto matches = [&](int offset) {
        int n = 0;
        for (int x = first + std::max(0, offset); x <= last + std::min(0, offset); ++x)
            n += screen.at(x, y) == shown_.at(x - offset, y);
        return n;
    };
    const int asIs = matches(0);
    const int right = matches(1);  // cells that moved one column right: a character inserted
    const int left = matches(-1);  // one column left: a character deleted
    if (std::max(right, left) <= asIs + 4) return false;

    const bool insert = right >= left;
    if (!bounded) {
        shiftCells(first, y, insert, screen, out);
    } else if (insert) {
        // Only first..last move: the cell that falls off is taken out at the end first,
        // so that what stands after it (a frame, a scroll bar) comes back to its place.
        shiftCells(last, y, false, screen, out);
        shiftCells(first, y, true, screen, out);
    } else {
        shiftCells(first, y, false, screen, out);
        shiftCells(last, y, true, screen, out);
    }
    return true;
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

void ScreenEncoder::encodeRow(int y, const ScreenBuffer& screen, bool full, std::string& out) {
    if (!full) markWideNeighbours(y, screen);
    const int w = screen.width();
    for (int x = 0; x < w; ++x) {
        if (isReserved(x, y)) continue;
        const Cell& c = screen.at(x, y);
        if (!full && c == shown_.at(x, y) && !repaint_.contains(x, y)) continue;
        // The right half goes with the left; a half without the other (beside a reserved
        // area) is written as a blank.
        const bool pair = c.part == CellPart::WideLeft && x + 1 < w && !isReserved(x + 1, y);
        if (c.part == CellPart::Whole && !c.marks[0] && (sequences_.repeat || sequences_.erase)) {
            // The cells alike from here: one character and a repeat, or an erase.
            int n = 1;
            while (x + n < w && !isReserved(x + n, y) && screen.at(x + n, y) == c) ++n;
            if (n > 1) {
                writeRun(x, y, n, screen, out);
                x += n - 1;
                continue;
            }
        }
        moveTo(x, y, screen, out);
        setAttr(c.attr, out);
        if (c.part == CellPart::Whole || pair)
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
    }
}

void ScreenEncoder::writeRun(int x, int y, int n, const ScreenBuffer& screen, std::string& out) {
    const int w = screen.width();
    const Cell& c = screen.at(x, y);
    moveTo(x, y, screen, out);
    setAttr(c.attr, out);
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
    bool moved = true;  // the cursor went past the run
    if (erase < plain && erase <= repeat) {
        out += x + n == w ? "\x1b[K" : csi(n, 'X');
        moved = false;
    } else if (repeat < plain) {
        out += one;
        out += csi(n - 1, 'b');
    } else {
        for (int i = 0; i < n; ++i) out += one;
    }
    for (int i = 0; i < n; ++i) shown_.at(x + i, y) = screen.at(x + i, y);
    // At the last column the terminal's idea of the cursor varies: assume nothing.
    curX_ = !moved ? x : x + n < w ? x + n : -1;
}

// A row that may have moved is written both ways; the shorter is sent. Colours count too:
// a shift that pushes a cell of another colour off the row must write it again.
// A row that may have moved is written each way (as it is, shifted to the end of the row,
// shifted up to its last change only); the shortest is sent. Colours count too: a shift that
// pushes a cell of another colour off the row must write it again.
void ScreenEncoder::encodeChangedRow(int y, const ScreenBuffer& screen, std::string& out) {
    // The row's cells and the encoder's place are kept in buffers of the encoder's own,
    // reused from row to row, so that trying each way allocates nothing.
    const int w = screen.width();
    Cell* row = &shown_.at(0, y);
    // Most rows of a keystroke's screen are as they were: nothing to try for them.
    const bool repainted = repaint_.top < repaint_.bottom && y >= repaint_.top && y < repaint_.bottom;
    if (!repainted && std::equal(row, row + w, &screen.at(0, y))) return;
    struct Place {
        int x, y, attr;
    };
    const Place before{curX_, curY_, attr_};
    savedRow_.assign(row, row + w);
    bool haveBest = false;
    Place bestPlace{};
    for (bool bounded : {false, true}) {
        trial_.clear();
        if (!shiftRow(y, screen, bounded, trial_)) continue;
        encodeRow(y, screen, false, trial_);
        if (!haveBest || trial_.size() < bestBytes_.size()) {
            haveBest = true;
            bestBytes_.swap(trial_);
            bestPlace = {curX_, curY_, attr_};
            bestRow_.assign(row, row + w);
        }
        curX_ = before.x, curY_ = before.y, attr_ = before.attr;
        std::copy(savedRow_.begin(), savedRow_.end(), row);
    }
    const size_t start = out.size();
    encodeRow(y, screen, false, out);
    if (haveBest && bestBytes_.size() < out.size() - start) {
        out.resize(start);
        out += bestBytes_;
        curX_ = bestPlace.x, curY_ = bestPlace.y, attr_ = bestPlace.attr;
        std::copy(bestRow_.begin(), bestRow_.end(), row);
    }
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
    for (int y = 0; y < screen.height(); ++y) {
        if (full)
            encodeRow(y, screen, true, out);
        else
            encodeChangedRow(y, screen, out);
        if (!full && want.visible && y == cy && curX_ == cx && curY_ == cy) {
            keepAt = out.size();
            keptAttr = attr_;
        }
    }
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

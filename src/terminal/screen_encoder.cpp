#include "terminal/screen_encoder.h"

#include <algorithm>

#include "text/cp437.h"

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
        struct { int fg, bg; bool blink; } p{a & 0x0F, blink_ ? (a >> 4) & 7 : (a >> 4) & 0x0F,
                                              blink_ && (a & 0x80)};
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

void ScreenEncoder::moveTo(int x, int y, const ScreenBuffer& screen, std::string& out) {
    if (curY_ == y && curX_ == x) return;
    if (x == 0 && (curY_ == y || curY_ + 1 == y) && curY_ >= 0) {
        out += curY_ == y ? "\r" : "\r\n";
    } else if (curY_ == y && curX_ >= 0 && x > curX_) {
        // Rewriting the unchanged cells in between can be shorter than a cursor move.
        std::string forward = "\x1b[";
        if (x - curX_ > 1) appendNumber(x - curX_, forward);
        forward += 'C';
        std::string rewrite;
        bool sameAttr = true;
        for (int i = curX_; i < x && sameAttr && rewrite.size() <= forward.size(); ++i) {
            const Cell& c = screen.at(i, y);
            sameAttr = c.attr == attr_ && !isReserved(i, y);
            rewrite += cp437::glyphUtf8(c.ch);
        }
        out += sameAttr && rewrite.size() <= forward.size() ? rewrite : forward;
    } else {
        out += "\x1b[";
        if (x != 0 || y != 0) appendNumber(y + 1, out);
        if (x != 0) {
            out += ';';
            appendNumber(x + 1, out);
        }
        out += 'H';
    }
    curX_ = x;
    curY_ = y;
}

void ScreenEncoder::writeCursor(const CursorState& want, const ScreenBuffer& screen, std::string& out) {
    const bool known = valid_;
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

bool ScreenEncoder::encodeCells(const ScreenBuffer& screen, std::string& out) {
    const bool full = !valid_ || shown_.width() != screen.width() || shown_.height() != screen.height();
    if (full) {
        out += "\x1b[0m\x1b[2J";
        attr_ = -1;
        curX_ = curY_ = -1;
        valid_ = false;
        shown_ = screen;
    }
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (isReserved(x, y)) continue;
            const Cell& c = screen.at(x, y);
            if (!full && c == shown_.at(x, y) && !repaint_.contains(x, y)) continue;
            moveTo(x, y, screen, out);
            setAttr(c.attr, out);
            out += cp437::glyphUtf8(c.ch);
            shown_.at(x, y) = c;
            // At the last column the terminal's idea of the cursor varies: assume nothing.
            curX_ = x + 1 < screen.width() ? x + 1 : -1;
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

/*
 * Plays a program's terminal output into a grid of characters and pens that can then be searched
 * or dumped as text. feed splits the bytes among escape, control and character; escape passes the
 * longer sequences to csi, and a return of 0 means the bytes ended too early and wait in pending_.
 * Printing, erasing and scrolling change the cells and pens of the current page together, so the
 * two stay in step. The cursor is kept on the screen, and a wrap due after the last column is held
 * in wrapPending_ until the next character.
 */
#include "vt_screen.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "text/char_width.h"
#include "text/utf8.h"

namespace bench {
namespace {

enum PenFlag : uint8_t { Bold = 1, Dim = 2, Italic = 4, Underline = 8, Blink = 16, Reverse = 32 };

// The DEC special graphics set over 0x5F .. 0x7E.
constexpr std::u32string_view decLines =
    U" \u25C6\u2592\u2409\u240C\u240D\u240A\u00B0\u00B1\u2424\u240B\u2518\u2510\u250C\u2514\u253C"
    U"\u23BA\u23BB\u2500\u23BC\u23BD\u251C\u2524\u2534\u252C\u2502\u2264\u2265\u03C0\u2260\u00A3\u00B7";

// A missing parameter and a 0 both give the default, so ESC [ 0 A moves up one row just as ESC [ A
// does.
int param(const std::vector<int>& p, size_t k, int otherwise) { return k < p.size() && p[k] > 0 ? p[k] : otherwise; }

// Palette colours print as their number, direct ones as hex without the marker bit: 0x1FF8000
// gives #ff8000. The marker keeps direct black apart from palette colour 0.
std::string colourName(int32_t c) {
    if (c < 0) return "d";
    if (c < 256) return std::to_string(c);
    char rgb[8];
    snprintf(rgb, sizeof rgb, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
    return rgb;
}

// The colours a cell shows: reverse video swapped, a blank's foreground and boldness unseen.
std::string penName(Pen p, char32_t ch) {
    // The swap must come before the test for a blank, because a reversed blank shows its
    // foreground as background: fg 1, bg 4 becomes d/1.
    if (p.flags & Reverse) std::swap(p.fg, p.bg), p.flags &= ~Reverse;
    if (ch == U' ') p.fg = -1, p.flags &= Underline;
    std::string s = colourName(p.fg) + "/" + colourName(p.bg);
    for (auto [flag, letter] :
         {std::pair{Bold, 'b'}, {Dim, 'd'}, {Italic, 'i'}, {Underline, 'u'}, {Blink, 'k'}, {Reverse, 'r'}})
        if (p.flags & flag) s += letter;
    return s;
}

}  // namespace

// At least one column and row, so that the clamps up to columns_ - 1 and rows_ - 1 have a valid
// range.
VtScreen::VtScreen(int columns, int rows) : columns_(std::max(1, columns)), rows_(std::max(1, rows)) { reset(); }

// Also run by ESC c in the middle of feed, whose view points into pending_; pending_ must
// therefore stay untouched here.
void VtScreen::reset() {
    for (Page& p : pages_) {
        p.cells.resize(columns_, rows_);
        p.pens.assign(static_cast<size_t>(columns_) * rows_, Pen{});
    }
    alternate_ = false;
    x_ = y_ = 0;
    wrapPending_ = insert_ = false;
    autowrap_ = true;
    top_ = 0, bottom_ = rows_ - 1;
    pen_ = Pen{};
    g0Lines_ = g1Lines_ = shifted_ = false;
    last_ = 0;
    saved_ = Saved{};
}

void VtScreen::feed(std::string_view bytes) {
    pending_.append(bytes);
    // Taken after the append, which may move the string's memory.
    const std::string_view s = pending_;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t took = 1;
        if (b == 0x1b)
            took = escape(s, i);
        else if (b < 0x20 || b == 0x7f)
            control(b);
        else
            took = character(s, i);
        // The unfinished sequence stays in pending_ from its first byte and is read again in full:
        // ESC [ 3 followed by 1 m in the next feed still sets red.
        if (took == 0) break;
        i += took;
    }
    pending_.erase(0, i);
}

size_t VtScreen::character(std::string_view s, size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    const size_t need = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    if (at + need > s.size()) {
        // Cut at the end only if all that is there may still become the character.
        bool cut = b >= 0xC0;
        // E2 94 at the end waits for its third byte, while E2 41 can no longer become a character
        // and goes on to the decoder.
        for (size_t k = at + 1; k < s.size(); ++k) cut = cut && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
        if (cut) return 0;
    }
    const utf8::Decoded d = utf8::decode(s, at);
    char32_t ch = d.ch;
    const bool lines = shifted_ ? g1Lines_ : g0Lines_;
    // With the line set active, q (0x71) takes entry 18, the horizontal line U+2500.
    if (lines && ch >= 0x5F && ch <= 0x7E) ch = decLines[ch - 0x5F];
    put(ch);
    return static_cast<size_t>(d.length);
}

void VtScreen::control(unsigned char b) {
    switch (b) {
    case '\r': moveTo(0, y_); break;
    case '\n':
    case '\v':
    case '\f': lineFeed(); break;
    case '\b': moveTo(x_ - 1, y_); break;
    // The next multiple of 8, even from a tab stop: column 8 goes to 16, and so does 10. Near the
    // right edge it stops in the last column.
    case '\t': moveTo(std::min(columns_ - 1, (x_ / 8 + 1) * 8), y_); break;
    case 0x0E: shifted_ = true; break;
    case 0x0F: shifted_ = false; break;
    default: break;  // the bell and the rest show nothing
    }
}

size_t VtScreen::escape(std::string_view s, size_t at) {
    if (at + 1 >= s.size()) return 0;
    const char c = s[at + 1];
    switch (c) {
    case '[': return csi(s, at + 2);
    case ']':
    case 'P':
    case 'X':
    case '^':
    case '_': {
        // A string (title, image, device control): to BEL or ESC backslash, shown nowhere.
        for (size_t k = at + 2; k < s.size(); ++k) {
            if (s[k] == '\a') return k + 1 - at;
            if (s[k] == 0x1b) {
                // An ESC at the very end may be the first half of the terminator, so wait for the
                // next byte.
                if (k + 1 >= s.size()) return 0;
                if (s[k + 1] == '\\') return k + 2 - at;
            }
        }
        return 0;
    }
    case '(':
    case ')':
    case '*':
    case '+':
        if (at + 2 >= s.size()) return 0;
        // Only 0 selects the line set; any other letter goes back to plain characters. The sets
        // named by * and + are passed over.
        if (c == '(') g0Lines_ = s[at + 2] == '0';
        if (c == ')') g1Lines_ = s[at + 2] == '0';
        return 3;
    case '#':
    case ' ':
    case '%': return at + 2 < s.size() ? 3 : 0;
    case '7': save(); break;
    case '8': restore(); break;
    case 'D': lineFeed(); break;
    case 'E':
        moveTo(0, y_);
        lineFeed();
        break;
    case 'M': reverseIndex(); break;
    case 'c': reset(); break;
    default: break;  // keypad modes, tab stops
    }
    return 2;
}

// at is the byte after ESC [, so at - 2 is the ESC itself and the count returned includes both:
// ESC [ 3 1 m gives 5.
size_t VtScreen::csi(std::string_view s, size_t at) {
    size_t i = at;
    char priv = 0;
    if (i < s.size() && s[i] >= '<' && s[i] <= '?') priv = s[i++];
    // Starts with one 0, so p[0] can be read even when no parameter was sent; an empty one between
    // separators is 0 too.
    std::vector<int> p(1, 0);
    bool given = false;
    for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';' || s[i] == ':'); ++i) {
        if (s[i] == ';' || s[i] == ':') {
            p.push_back(0);
        } else {
            // The cap keeps a long row of digits from overflowing the int.
            p.back() = std::min(p.back() * 10 + (s[i] - '0'), 99999);
            given = true;
        }
    }
    bool intermediate = false;
    for (; i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F; ++i) intermediate = true;
    if (i >= s.size()) return 0;
    const char final = s[i];
    const size_t took = i + 1 - (at - 2);
    if (final < 0x40 || final > 0x7E) return took - 1;       // broken: resume at the odd byte
    if (intermediate || (priv && priv != '?')) return took;  // cursor shape, queries and the like
    if (priv == '?') {
        if (final == 'h' || final == 'l') mode(true, p, final == 'h');
        return took;
    }
    // The count for most commands. J and K read p[0] themselves, since 0 has its own meaning
    // there.
    const int n = param(p, 0, 1);
    switch (final) {
    // The top margin stops the cursor only if it starts at or below it: with top_ = 2, going up 10
    // from row 5 ends on row 2, from row 1 on row 0.
    case 'A': moveTo(x_, std::max(y_ >= top_ ? top_ : 0, y_ - n)); break;
    case 'B':
    case 'e': moveTo(x_, std::min(y_ <= bottom_ ? bottom_ : rows_ - 1, y_ + n)); break;
    case 'C':
    case 'a': moveTo(x_ + n, y_); break;
    case 'D': moveTo(x_ - n, y_); break;
    case 'E': moveTo(0, std::min(bottom_, y_ + n)); break;
    case 'F': moveTo(0, std::max(top_, y_ - n)); break;
    case 'G':
    case '`': moveTo(n - 1, y_); break;
    case 'd': moveTo(x_, n - 1); break;
    case 'H':
    // The row comes first and both count from 1: ESC [ 5 ; 10 H gives x = 9, y = 4.
    case 'f': moveTo(param(p, 1, 1) - 1, n - 1); break;
    case 'I': moveTo(std::min(columns_ - 1, (x_ / 8 + n) * 8), y_); break;
    // Back to the tab stop before the cursor: from 17 to 16, but from 16 to 8.
    case 'Z': moveTo(std::max(0, ((x_ + 7) / 8 - n) * 8), y_); break;
    case 'J': {
        const int how = p[0];
        if (how == 0) {
            erase(y_, x_, columns_);
            for (int y = y_ + 1; y < rows_; ++y) erase(y, 0, columns_);
        } else if (how == 1) {
            for (int y = 0; y < y_; ++y) erase(y, 0, columns_);
            erase(y_, 0, x_ + 1);
        } else {
            for (int y = 0; y < rows_; ++y) erase(y, 0, columns_);
        }
        break;
    }
    case 'K': {
        const int how = p[0];
        // erase stops before its end column, so x_ + 1 takes in the cursor's own cell.
        erase(y_, how == 0 ? x_ : 0, how == 1 ? x_ + 1 : columns_);
        break;
    }
    case 'X': erase(y_, x_, x_ + n); break;
    case '@': insertChars(n); break;
    case 'P': deleteChars(n); break;
    case 'L':
        // Inserting lines is a downward scroll of the part of the region from the cursor's row on;
        // outside the region nothing happens.
        if (y_ >= top_ && y_ <= bottom_) scroll(y_, bottom_, -n), moveTo(0, y_);
        break;
    case 'M':
        if (y_ >= top_ && y_ <= bottom_) scroll(y_, bottom_, n), moveTo(0, y_);
        break;
    case 'S': scroll(top_, bottom_, n); break;
    case 'T': scroll(top_, bottom_, -n); break;
    case 'b':
        if (last_)
            for (int k = 0; k < std::min(n, columns_ * rows_); ++k) put(last_);
        break;
    case 'r': {
        // ESC [ 5 ; 10 r gives rows 4 to 9. A region of fewer than two rows is refused and the old
        // one stays, but the cursor goes home either way.
        const int top = param(p, 0, 1) - 1, bottom = std::min(param(p, 1, rows_), rows_) - 1;
        if (top < bottom) top_ = top, bottom_ = bottom;
        moveTo(0, 0);
        break;
    }
    case 'm': sgr(p); break;
    case 'h':
    case 'l': mode(false, p, final == 'h'); break;
    case 's':
        // With parameters this final byte sets side margins, which are not kept here; only the
        // bare form saves the cursor.
        if (!given) save();
        break;
    case 'u': restore(); break;
    default: break;  // device status and attributes, window reports: unanswered
    }
    return took;
}

void VtScreen::put(char32_t ch) {
    const int width = unicode::charWidth(ch);
    if (width == 0) return;  // a joining mark: the cell before keeps its look here
    // The wrap put off by the last column happens now, so a row filled exactly to its end does not
    // scroll the screen by itself.
    if (wrapPending_) {
        wrapPending_ = false;
        x_ = 0;
        lineFeed();
    }
    // A wide character does not fit in the last column: it moves to the next row and leaves a
    // blank, or is dropped when autowrap is off.
    if (width == 2 && x_ == columns_ - 1) {
        if (!autowrap_) return;
        blank(x_, y_);
        x_ = 0;
        lineFeed();
    }
    if (insert_) insertChars(width);
    // Fetched only now, because the line feeds above may have changed y_.
    term::Cell* row = &page().cells.at(0, y_);
    for (int k = 0; k < width; ++k) {
        row[x_ + k] = term::Cell{ch, 0x07,
                                 width == 1 ? term::CellPart::Whole
                                 : k == 0   ? term::CellPart::WideLeft
                                            : term::CellPart::WideRight};
        penAt(x_ + k, y_) = pen_;
    }
    term::settleWide(row, columns_, x_, x_ + width);
    last_ = ch;
    x_ += width;
    // The cursor rests on the last column. Without autowrap no wrap is noted, and the next
    // character overwrites this one.
    if (x_ >= columns_) {
        x_ = columns_ - 1;
        wrapPending_ = autowrap_;
    }
}

// Scrolls only from the bottom margin itself. Below the region the cursor moves down to the last
// row and stays there. The column is kept.
void VtScreen::lineFeed() {
    wrapPending_ = false;
    if (y_ == bottom_)
        scroll(top_, bottom_, 1);
    else if (y_ < rows_ - 1)
        ++y_;
}

void VtScreen::reverseIndex() {
    wrapPending_ = false;
    if (y_ == top_)
        scroll(top_, bottom_, -1);
    else if (y_ > 0)
        --y_;
}

// Callers may pass positions off the screen; the clamp here keeps x_ and y_ valid as indexes. A
// move also cancels a wrap that was due.
void VtScreen::moveTo(int x, int y) {
    wrapPending_ = false;
    x_ = std::clamp(x, 0, columns_ - 1);
    y_ = std::clamp(y, 0, rows_ - 1);
}

// An erased cell takes the background set now (the terminal erases in that colour).
void VtScreen::blank(int x, int y) {
    page().cells.at(x, y) = term::Cell{};
    penAt(x, y) = Pen{-1, pen_.bg, 0};
}

// An empty range changes no cell but still cancels a wrap that was due.
void VtScreen::erase(int y, int from, int to) {
    from = std::max(0, from), to = std::min(columns_, to);
    for (int x = from; x < to; ++x) blank(x, y);
    if (from < to) term::settleWide(&page().cells.at(0, y), columns_, from, to);
    wrapPending_ = false;
}

void VtScreen::copyCell(int toX, int toY, int fromX, int fromY) {
    page().cells.at(toX, toY) = page().cells.at(fromX, fromY);
    penAt(toX, toY) = penAt(fromX, fromY);
}

// The copying order matters because rows overlap: upwards it runs from the top, downwards from the
// bottom, so each row is read before it is overwritten. With rows 2 to 6 and n = -1, row 6 takes
// row 5, down to row 3 taking row 2, and row 2 is erased. A count of the full height or more just
// clears the region.
void VtScreen::scroll(int top, int bottom, int n) {
    const int height = bottom - top + 1;
    n = std::clamp(n, -height, height);
    if (n > 0) {
        for (int y = top; y <= bottom - n; ++y)
            for (int x = 0; x < columns_; ++x) copyCell(x, y, x, y + n);
        for (int y = bottom - n + 1; y <= bottom; ++y) erase(y, 0, columns_);
    } else if (n < 0) {
        for (int y = bottom; y >= top - n; --y)
            for (int x = 0; x < columns_; ++x) copyCell(x, y, x, y + n);
        for (int y = top; y < top - n; ++y) erase(y, 0, columns_);
    }
}

// Copies from the right so that no cell is overwritten before it is read. With 10 columns, x_ = 3
// and n = 2, columns 3 to 7 move to 5 to 9, the old 8 and 9 are lost, and 3 and 4 become blank.
void VtScreen::insertChars(int n) {
    n = std::min(n, columns_ - x_);
    for (int x = columns_ - 1; x >= x_ + n; --x) copyCell(x, y_, x - n, y_);
    erase(y_, x_, x_ + n);
    term::settleWide(&page().cells.at(0, y_), columns_, x_, columns_ - 1);
}

// The reverse of insertChars, so it copies from the left; the n columns freed at the row's end are
// erased.
void VtScreen::deleteChars(int n) {
    n = std::min(n, columns_ - x_);
    for (int x = x_; x < columns_ - n; ++x) copyCell(x, y_, x + n, y_);
    erase(y_, columns_ - n, columns_);
    term::settleWide(&page().cells.at(0, y_), columns_, x_, columns_ - 1);
}

// Codes apply from left to right, so 0;1;31 clears the pen and then sets bold red. A bare ESC [ m
// arrives as a single 0 and resets it.
void VtScreen::sgr(const std::vector<int>& p) {
    for (size_t k = 0; k < p.size(); ++k) {
        const int v = p[k];
        // 38;5;N and 38;2;R;G;B (48 for the background)
        if ((v == 38 || v == 48) && k + 1 < p.size()) {
            // Stays the default colour if the form is unknown or its numbers are incomplete.
            int32_t colour = -1;
            if (p[k + 1] == 5 && k + 2 < p.size()) {
                colour = std::min(p[k + 2], 255);
                k += 2;
            } else if (p[k + 1] == 2 && k + 4 < p.size()) {
                // Each part is held to 255 so that it cannot spill into its neighbour: 255;128;0
                // gives 0x1FF8000.
                colour = 0x1000000 | (std::min(p[k + 2], 255) << 16) | (std::min(p[k + 3], 255) << 8) |
                         std::min(p[k + 4], 255);
                k += 4;
            } else {
                k += 1;
            }
            (v == 38 ? pen_.fg : pen_.bg) = colour;
            continue;
        }
        switch (v) {
        case 0: pen_ = Pen{}; break;
        case 1: pen_.flags |= Bold; break;
        case 2: pen_.flags |= Dim; break;
        case 3: pen_.flags |= Italic; break;
        case 4: pen_.flags |= Underline; break;
        case 5: pen_.flags |= Blink; break;
        case 7: pen_.flags |= Reverse; break;
        case 22: pen_.flags &= ~(Bold | Dim); break;
        case 23: pen_.flags &= ~Italic; break;
        case 24: pen_.flags &= ~Underline; break;
        case 25: pen_.flags &= ~Blink; break;
        case 27: pen_.flags &= ~Reverse; break;
        case 39: pen_.fg = -1; break;
        case 49: pen_.bg = -1; break;
        default:
            if (v >= 30 && v <= 37) pen_.fg = v - 30;
            if (v >= 40 && v <= 47) pen_.bg = v - 40;
            // The bright colours follow the first eight in the palette: 91 becomes 9.
            if (v >= 90 && v <= 97) pen_.fg = v - 90 + 8;
            if (v >= 100 && v <= 107) pen_.bg = v - 100 + 8;
            break;
        }
    }
}

void VtScreen::mode(bool priv, const std::vector<int>& p, bool on) {
    for (int m : p) {
        if (!priv) {
            if (m == 4) insert_ = on;
            continue;
        }
        if (m == 7) autowrap_ = on;
        // Asking for the page already shown does nothing, so a repeated 1049 neither clears the
        // page nor overwrites the saved cursor.
        if ((m == 47 || m == 1047 || m == 1049) && on != alternate_) {
            if (m == 1049 && on) save();
            // Must come before the erasing, which works on whichever page is current.
            alternate_ = on;
            if (on)
                for (int y = 0; y < rows_; ++y) erase(y, 0, columns_);
            if (m == 1049 && !on) restore();
        }
    }
}

// There is one slot, shared by both pages and by ESC 7, ESC [ s and mode 1049; a later save
// replaces the earlier one.
void VtScreen::save() { saved_ = {x_, y_, pen_, g0Lines_, g1Lines_, shifted_}; }

// With nothing saved since the reset, this goes to the top left with the default pen and plain
// character sets.
void VtScreen::restore() {
    moveTo(saved_.x, saved_.y);
    pen_ = saved_.pen;
    g0Lines_ = saved_.g0Lines, g1Lines_ = saved_.g1Lines, shifted_ = saved_.shifted;
}

// Searches row by row on the current page, so text that wraps onto the next row is not found.
bool VtScreen::contains(std::string_view utf8) const {
    for (int y = 0; y < rows_; ++y)
        if (rowUtf8(y).find(utf8) != std::string::npos) return true;
    return false;
}

std::string VtScreen::dump() const {
    std::string out;
    for (int y = 0; y < rows_; ++y) out += "|" + rowUtf8(y) + "|\n";
    for (int y = 0; y < rows_; ++y) {
        out += std::to_string(y) + ":";
        std::string last;
        int run = 0;
        for (int x = 0; x < columns_; ++x) {
            const std::string name = penName(penAt(x, y), page().cells.at(x, y).ch);
            // A run is written when the look changes, as in 0: d/d*10 7/1*70; the last one of the
            // row is added after the loop.
            if (name != last && run) out += " " + last + "*" + std::to_string(run), run = 0;
            last = name;
            ++run;
        }
        out += " " + last + "*" + std::to_string(run);
        out += "\n";
    }
    return out;
}

}  // namespace bench

// The encoder's output read back by a small terminal model: with the sequences a terminal
// type allows (REP, ECH, EL, scroll regions), a first screen, a menu opened and closed, a
// page down, a view moved by lines and a dialog closed over a window come out as the same
// screen as written without them, in fewer bytes, and as each frame sent whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "terminal/screen_encoder.h"
#include "terminal/terminal_caps.h"

namespace term {
namespace {

// What a terminal shows: characters and the colour codes last set (as the SGR parameters
// left them), cursor, autowrap off as the program sets it.
class TerminalModel {
public:
    // asciiRepeat: REP repeats an ASCII character only, as tmux does.
    TerminalModel(int w, int h, bool asciiRepeat) : w_(w), h_(h), asciiRepeat_(asciiRepeat), cells_(size_t(w * h)) {}

    void feed(const std::string& bytes) {
        for (size_t i = 0; i < bytes.size();) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1b) {
                i = escape(bytes, i + 1);
            } else if (b == '\r') {
                x_ = 0, ++i;
            } else if (b == '\n') {
                y_ = std::min(y_ + 1, h_ - 1), ++i;
            } else if (b == '\b') {
                x_ = std::max(x_ - 1, 0), ++i;
            } else {
                size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
                put(bytes.substr(i, n));
                i += n;
            }
        }
    }
    // Row y as "character/colours" cells, for comparing two models.
    std::string row(int y) const {
        std::string s;
        for (int x = 0; x < w_; ++x) s += cells_[index(x, y)].ch + "/" + cells_[index(x, y)].sgr + " ";
        return s;
    }

private:
    struct Shown {
        std::string ch = " ";
        std::string sgr;
    };
    void put(const std::string& ch) {
        // A blank shows its background only.
        cells_[index(x_, y_)] = {ch, ch == " " ? ";" + shownBg() : sgr()};
        last_ = ch;
        if (x_ < w_ - 1) ++x_;  // no autowrap: the last column is written over
    }
    // Reverse video shows the colours set the other way round.
    const std::string& shownFg() const { return reverse_ ? bg_ : fg_; }
    const std::string& shownBg() const { return reverse_ ? fg_ : bg_; }
    std::string sgr() const { return shownFg() + ";" + shownBg() + (blink_ ? ";5" : ""); }
    // The cell at column x of row y; the sum in int, the screen is small.
    size_t index(int x, int y) const {
        const int at = y * w_ + x;
        return static_cast<size_t>(at);
    }
    // Erased cells: terminals differ in the colour they get under reverse video.
    void blank(int from, int to) {
        EXPECT_FALSE(reverse_) << "cells erased under reverse video";
        for (int x = from; x < to && x < w_; ++x) cells_[index(x, y_)] = {" ", ";" + bg_};
    }
    size_t escape(const std::string& s, size_t i) {
        if (s[i] == '7') {
            saved_ = {x_, y_, fg_, bg_, blink_, reverse_};
            return i + 1;
        }
        if (s[i] == '8') {
            x_ = saved_.x, y_ = saved_.y, fg_ = saved_.fg, bg_ = saved_.bg, blink_ = saved_.blink;
            reverse_ = saved_.reverse;
            return i + 1;
        }
        EXPECT_EQ(s[i], '[') << "only CSI sequences expected";
        ++i;
        const bool priv = s[i] == '?';
        if (priv) ++i;
        std::vector<std::string> params(1);
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == ';' || s[i] == ' ')) {
            if (s[i] == ';')
                params.emplace_back();
            else if (s[i] != ' ')
                params.back() += s[i];
            ++i;
        }
        const char final = s[i];
        const auto p = [&](size_t k, int otherwise) {
            return k < params.size() && !params[k].empty() ? std::stoi(params[k]) : otherwise;
        };
        if (priv) return i + 1;
        switch (final) {
        case 'H': y_ = p(0, 1) - 1, x_ = p(1, 1) - 1; break;
        case 'A': y_ = std::max(0, y_ - p(0, 1)); break;
        case 'B': y_ = std::min(h_ - 1, y_ + p(0, 1)); break;
        case 'C': x_ = std::min(w_ - 1, x_ + p(0, 1)); break;
        case 'D': x_ = std::max(0, x_ - p(0, 1)); break;
        case 'd': y_ = p(0, 1) - 1; break;
        case 'G': x_ = p(0, 1) - 1; break;
        case 'J':
            for (auto& c : cells_) c = {" ", ";"};
            break;
        case 'K': blank(x_, w_); break;
        case 'X': blank(x_, x_ + p(0, 1)); break;
        case 'b':
            if (asciiRepeat_ && last_.size() > 1) break;
            for (int k = 0; k < p(0, 1); ++k) put(last_);
            break;
        case '@': {
            for (int x = w_ - 1; x >= x_ + p(0, 1); --x) cells_[index(x, y_)] = cells_[index(x - p(0, 1), y_)];
            blank(x_, x_ + p(0, 1));
            break;
        }
        case 'P': {
            for (int x = x_; x < w_ - p(0, 1); ++x) cells_[index(x, y_)] = cells_[index(x + p(0, 1), y_)];
            const int keep = x_;
            x_ = w_ - p(0, 1);
            blank(x_, w_);
            x_ = keep;
            break;
        }
        case 'r':  // the scroll region; the cursor goes home
            top_ = p(0, 1) - 1, bottom_ = p(1, h_) - 1, x_ = y_ = 0;
            break;
        case 'M': moveLines(p(0, 1)); break;
        case 'L': moveLines(-p(0, 1)); break;
        case 'm': colours(params); break;
        case 'q': break;  // cursor shape
        default: ADD_FAILURE() << "unexpected sequence ending in " << final;
        }
        return i + 1;
    }
    // Lines deleted (n > 0) or inserted at the cursor's row inside the scroll region: the rows
    // below it move up or down, blank rows in the current background come in.
    void moveLines(int n) {
        if (y_ < top_ || y_ > bottom_) return;
        std::vector<Shown> moved;
        for (int y = y_; y <= bottom_; ++y) {
            const int from = y + n;
            for (int x = 0; x < w_; ++x)
                moved.push_back(from >= y_ && from <= bottom_ ? cells_[index(x, from)] : Shown{" ", "?"});
        }
        std::copy(moved.begin(), moved.end(), cells_.begin() + static_cast<std::ptrdiff_t>(index(0, y_)));
        x_ = 0;
    }
    void colours(const std::vector<std::string>& params) {
        for (size_t k = 0; k < params.size(); ++k) {
            const int v = params[k].empty() ? 0 : std::stoi(params[k]);
            // Colours kept alike for foreground and background: "c<n>" of the 16, or the
            // parameters of a 256-colour or 24-bit one.
            if (v == 0) {
                fg_.clear(), bg_.clear(), blink_ = reverse_ = false;
            } else if (v == 38 || v == 48) {
                std::string& to = v == 38 ? fg_ : bg_;
                const size_t n = params[k + 1] == "5" ? 2 : 4;
                to.clear();
                for (size_t j = k + 1; j <= k + n; ++j) to += params[j] + ",";
                k += n;
            } else if (v == 5 || v == 25) {
                blink_ = v == 5;
            } else if (v == 7 || v == 27) {
                reverse_ = v == 7;
            } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) {
                fg_ = "c" + std::to_string(v % 10 + (v >= 90 ? 8 : 0));
            } else {
                bg_ = "c" + std::to_string(v % 10 + (v >= 100 ? 8 : 0));
            }
        }
    }

    int w_, h_;
    bool asciiRepeat_;
    int x_ = 0, y_ = 0;
    int top_ = 0, bottom_ = h_ - 1;
    std::string fg_, bg_, last_ = " ";
    bool blink_ = false, reverse_ = false;
    struct {
        int x = 0, y = 0;
        std::string fg, bg;
        bool blink = false, reverse = false;
    } saved_;
    std::vector<Shown> cells_;
};

void text(ScreenBuffer& s, int x, int y, const std::u32string& t, uint8_t attr) {
    for (size_t i = 0; i < t.size() && x + int(i) < s.width(); ++i) s.at(x + int(i), y) = Cell{t[i], attr};
}
void fill(ScreenBuffer& s, int x0, int y0, int x1, int y1, char32_t ch, uint8_t attr) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) s.at(x, y) = Cell{ch, attr};
}

// zak's first screen in outline: the menu bar, the desktop's pattern, a box, the status line.
ScreenBuffer desktop(int w, int h) {
    ScreenBuffer s(w, h);
    fill(s, 0, 0, w, 1, U' ', 0x70);
    text(s, 2, 0, U"\u2261  Option  Datei  Etikett-A  Etikett-B  Formular  Zubeh\u00f6r", 0x70);
    text(s, w - 18, 0, U"10:00:00  ZAK V7.0", 0x70);
    fill(s, 0, 1, w, h - 1, U'\u2591', 0x17);
    fill(s, 0, h - 1, w, h, U' ', 0x70);
    text(s, 1, h - 1, U"Alt-X Beenden  F1 Hilfe  F10 Menue", 0x70);
    const int bx = w / 2 - 20, by = h / 2 - 5;
    fill(s, bx, by, bx + 40, by + 10, U' ', 0x3F);
    fill(s, bx + 1, by, bx + 39, by + 1, U'\u2550', 0x3F);
    text(s, bx + 14, by + 3, U"Copyright (C) 1993", 0x30);
    fill(s, bx + 16, by + 7, bx + 24, by + 8, U' ', 0x2F);
    text(s, bx + 18, by + 7, U"OK", 0x2F);
    fill(s, bx + 2, by + 10, bx + 41, by + 11, U'\u2591', 0x08);  // the shadow
    return s;
}

ScreenBuffer withMenu(const ScreenBuffer& under) {
    ScreenBuffer s = under;
    fill(s, 7, 1, 30, 9, U' ', 0x70);
    const char32_t* items[] = {U"Dos Shell", U"Handbuch", U"Farben", U"Maus", U"Info"};
    for (int i = 0; i < 5; ++i) text(s, 9, 2 + i, items[i], i == 0 ? 0x20 : 0x70);
    return s;
}

// An editor window of numbered lines from line `first` on, its frame on the left, its
// scroll bar (the frame's colours swapped) on the right.
ScreenBuffer page(int w, int h, int first) {
    ScreenBuffer s = desktop(w, h);
    fill(s, 0, 1, w, h - 1, U' ', 0x1E);
    fill(s, 0, 1, 1, h - 1, U'\u2551', 0x17);
    fill(s, w - 1, 1, w, h - 1, U'\u2592', 0x71);
    for (int y = 2; y < h - 2; ++y) {
        std::u32string line = U"Zeile " + std::u32string(1, U'0' + char32_t((first + y) % 10)) + U" mit etwas Text";
        if ((first + y) % 4 == 0) line += U"      und mehr am Ende";
        text(s, 1, y, line, 0x1E);
    }
    s.cursor = {5, 4, true, false};
    return s;
}

// The same window's view moved by whole lines, as the wheel or the cursor keys move it.
ScreenBuffer scrolled(int w, int h, int first) {
    ScreenBuffer s = page(w, h, 0);
    for (int y = 2; y < h - 2; ++y) {
        const int line = first + y;
        std::u32string shown = U"Zeile " + std::u32string(1, U'0' + char32_t(line % 10)) + U" der Ansicht";
        if (line % 3 == 0) shown += U" mit einem l\u00e4ngeren Ende";
        fill(s, 1, y, w - 1, y + 1, U' ', 0x1E);
        text(s, 1, y, shown, line % 5 == 0 ? 0x1F : 0x1E);
    }
    return s;
}

// A dialog over the window, with its frame, texts, a button and a shadow.
ScreenBuffer withDialog(const ScreenBuffer& under) {
    ScreenBuffer s = under;
    const int w = s.width(), h = s.height();
    const int bx = w / 2 - 30, by = h / 2 - 8;
    fill(s, bx, by, bx + 60, by + 16, U' ', 0x70);
    fill(s, bx, by, bx + 60, by + 1, U'\u2550', 0x7F);
    fill(s, bx, by + 15, bx + 60, by + 16, U'\u2550', 0x7F);
    text(s, bx + 20, by, U" Suchen und Ersetzen ", 0x7F);
    text(s, bx + 3, by + 3, U"Finde Text", 0x70);
    fill(s, bx + 3, by + 4, bx + 40, by + 5, U' ', 0x1F);
    text(s, bx + 3, by + 7, U"Neuer Text", 0x70);
    fill(s, bx + 3, by + 8, bx + 40, by + 9, U' ', 0x1F);
    fill(s, bx + 40, by + 12, bx + 50, by + 13, U' ', 0x2F);
    text(s, bx + 44, by + 12, U"OK", 0x2F);
    fill(s, bx + 2, by + 16, bx + 62, by + 17, U' ', 0x08);  // the shadow
    return s;
}

struct Sent {
    std::vector<std::string> rows;
    std::vector<std::string> freshRows;  // each frame sent whole by an encoder of its own
    size_t bytes = 0;
    bool repeated = false;
    bool scrolled = false;  // a scroll region was set
    bool reversed = false;  // reverse video was turned on
};

// Whether the bytes hold CSI <parameters> final with parameters (digits and ';') that pass.
template <typename Test>
bool anyCsi(const std::string& bytes, char final, Test passes) {
    for (size_t i = bytes.find("\x1b["); i != std::string::npos; i = bytes.find("\x1b[", i + 2)) {
        size_t j = i + 2;
        while (j < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[j])) || bytes[j] == ';')) ++j;
        if (j < bytes.size() && bytes[j] == final && passes(bytes.substr(i + 2, j - i - 2))) return true;
    }
    return false;
}

// Whether a colour sequence (CSI ... m) of the bytes holds the parameter.
bool sgrHas(const std::string& bytes, const std::string& parameter) {
    return anyCsi(bytes, 'm', [&](const std::string& parameters) {
        return (";" + parameters + ";").find(";" + parameter + ";") != std::string::npos;
    });
}

// Whether the bytes hold CSI <parameters> final (with some parameters, where asked).
bool hasCsi(const std::string& bytes, char final, bool withParameters = false) {
    return anyCsi(bytes, final, [&](const std::string& parameters) { return !withParameters || !parameters.empty(); });
}

Sent sent(const std::vector<ScreenBuffer>& frames, ColourMode mode, ScreenSequences sequences, bool asciiRepeat) {
    const int w = frames[0].width(), h = frames[0].height();
    ScreenEncoder encoder(mode, sequences);
    TerminalModel model(w, h, asciiRepeat);
    Sent out;
    for (const ScreenBuffer& f : frames) {
        std::string bytes;
        encoder.encode(f, bytes);
        out.bytes += bytes.size();
        out.repeated |= hasCsi(bytes, 'b');
        out.scrolled |= hasCsi(bytes, 'r', true);
        out.reversed |= sgrHas(bytes, "7");
        model.feed(bytes);
        for (int y = 0; y < h; ++y) out.rows.push_back(model.row(y));
        ScreenEncoder fresh(mode, sequences);
        TerminalModel freshModel(w, h, asciiRepeat);
        std::string whole;
        fresh.encode(f, whole);
        freshModel.feed(whole);
        for (int y = 0; y < h; ++y) out.freshRows.push_back(freshModel.row(y));
    }
    return out;
}

TEST(ScreenEncoderSequences, TheSameScreensInFewerBytesWithWhatTheTerminalTypeAllows) {
    struct Case {
        const char* term;
        const char* tmux;  // TMUX
        bool repeat;
        bool erase;  // and scroll regions
    } cases[] = {
        {"xterm-256color", nullptr, true, true},
        {"xterm", nullptr, true, true},
        {"linux", nullptr, false, true},
        {"frobnitz-9000", nullptr, false, false},
        // inside tmux, which repeats ASCII characters only
        {"xterm-256color", "/tmp/tmux-0/default,1,0", true, true},
        {"tmux-256color", nullptr, true, true},
    };
    for (auto [w, h] : {std::pair{80, 25}, {200, 60}}) {
        const ScreenBuffer first = desktop(w, h);
        // The view down one line, three (a wheel notch), up two, then down a whole page.
        const std::vector<ScreenBuffer> frames = {first,
                                                  withMenu(first),
                                                  first,
                                                  page(w, h, 0),
                                                  page(w, h, 17),
                                                  scrolled(w, h, 0),
                                                  scrolled(w, h, 1),
                                                  scrolled(w, h, 4),
                                                  scrolled(w, h, 2),
                                                  scrolled(w, h, 2 + h),
                                                  withDialog(page(w, h, 3)),
                                                  page(w, h, 3)};
        for (const Case& c : cases) {
            const TerminalCaps caps = detectCaps([&](const char* name) -> const char* {
                const std::string n = name;
                return n == "TERM" ? c.term : n == "TMUX" ? c.tmux : nullptr;
            });
            EXPECT_EQ(caps.sequences.repeat, c.repeat) << c.term;
            EXPECT_EQ(caps.sequences.erase, c.erase) << c.term;
            const bool inTmux = c.tmux || std::string(c.term).starts_with("tmux");
            EXPECT_EQ(caps.sequences.repeatAny, c.repeat && !inTmux) << c.term;
            const Sent lean = sent(frames, caps.colourMode, caps.sequences, inTmux);
            const Sent plain = sent(frames, caps.colourMode, {}, inTmux);
            ASSERT_EQ(lean.rows.size(), plain.rows.size());
            for (size_t i = 0; i < lean.rows.size(); ++i) {
                ASSERT_EQ(lean.rows[i], plain.rows[i])
                    << c.term << " " << w << "x" << h << ": frame " << i / size_t(h) << " row " << i % size_t(h);
                // What the frames changed shows as each frame sent whole would.
                ASSERT_EQ(lean.rows[i], lean.freshRows[i])
                    << c.term << " " << w << "x" << h << ": frame " << i / size_t(h) << " row " << i % size_t(h);
            }
            EXPECT_EQ(lean.repeated, c.repeat) << c.term;
            EXPECT_EQ(caps.sequences.scroll, c.erase) << c.term;
            EXPECT_EQ(lean.scrolled, c.erase) << c.term;
            EXPECT_FALSE(plain.scrolled) << c.term;
            // Reverse video for the frame beside the scroll bar, on every type.
            EXPECT_TRUE(lean.reversed) << c.term;
            EXPECT_FALSE(plain.reversed) << c.term;
            EXPECT_LT(lean.bytes, plain.bytes) << c.term;
        }
    }
}

}  // namespace
}  // namespace term

#pragma once
// What a plain xterm-256color terminal shows for the bytes a program writes to it: characters
// and their colours, the cursor with autowrap, scroll regions, insert mode, the alternate
// screen, the DEC line-drawing set. It answers no query and passes over what it does not show
// (titles, images, modes it does not keep), as such a terminal would.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/screen_buffer.h"

namespace bench {

// The look of one cell: a colour is -1 (the default), 0..255, or 0x1000000 | RGB.
struct Pen {
    int32_t fg = -1;
    int32_t bg = -1;
    uint8_t flags = 0;  // Bold, Dim, Italic, Underline, Blink, Reverse
    bool operator==(const Pen&) const = default;
};

class VtScreen {
public:
    VtScreen(int columns, int rows);

    // Bytes as they come: a sequence or character cut at the end waits for the next ones.
    void feed(std::string_view bytes);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool contains(std::string_view utf8) const;
    std::string rowUtf8(int y) const { return page().cells.rowUtf8(y); }
    // Every row as UTF-8 between bars, then every row's runs of pens.
    std::string dump() const;

private:
    struct Page {
        term::ScreenBuffer cells;
        std::vector<Pen> pens;
    };
    struct Saved {
        int x = 0, y = 0;
        Pen pen;
        bool g0Lines = false, g1Lines = false, shifted = false;
    };

    Page& page() { return pages_[alternate_ ? 1 : 0]; }
    const Page& page() const { return pages_[alternate_ ? 1 : 0]; }
    Pen& penAt(int x, int y) { return page().pens[static_cast<size_t>(y) * columns_ + x]; }
    const Pen& penAt(int x, int y) const { return page().pens[static_cast<size_t>(y) * columns_ + x]; }

    // Each returns how many bytes from `at` it took, 0 when they end before the sequence does.
    size_t escape(std::string_view s, size_t at);
    size_t csi(std::string_view s, size_t at);
    size_t character(std::string_view s, size_t at);

    void control(unsigned char b);
    void put(char32_t ch);
    void lineFeed();
    void reverseIndex();
    void moveTo(int x, int y);
    void blank(int x, int y);
    void erase(int y, int from, int to);  // columns from .. to-1
    void copyCell(int toX, int toY, int fromX, int fromY);
    void scroll(int top, int bottom, int n);  // n > 0: up, the rows below move up
    void insertChars(int n);
    void deleteChars(int n);
    void sgr(const std::vector<int>& p);
    void mode(bool priv, const std::vector<int>& p, bool on);
    void save();
    void restore();
    void reset();

    int columns_;
    int rows_;
    Page pages_[2];
    bool alternate_ = false;
    std::string pending_;  // the unfinished end of the last feed
    int x_ = 0, y_ = 0;
    bool wrapPending_ = false;
    bool autowrap_ = true;
    bool insert_ = false;
    int top_ = 0, bottom_ = 0;
    Pen pen_;
    bool g0Lines_ = false, g1Lines_ = false, shifted_ = false;
    char32_t last_ = 0;  // what REP repeats
    Saved saved_;
};

}  // namespace bench

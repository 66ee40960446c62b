#pragma once
// Writes a screen of cells as terminal bytes (UTF-8), sending only what changed since
// the last screen it wrote, with short cursor moves and colour changes.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "terminal/picture.h"
#include "terminal/screen_buffer.h"

namespace term {

enum class ColourMode : uint8_t {
    Ansi16,      // SGR 30-37/90-97 and 40-47/100-107
    Palette256,  // the nearest entries of the 256-colour palette
    TrueColour,  // the exact VGA colours as 24-bit values
};

// Sequences a terminal may lack, each used only where it is known to be there.
struct ScreenSequences {
    bool repeat = false;     // REP (CSI n b): the character before, n times more ...
    bool repeatAny = false;  // ... any character, not only ASCII (tmux repeats ASCII alone)
    bool erase = false;      // ECH (CSI n X) and EL (CSI K), blanks in the current background
    bool scroll = false;     // a scroll region (DECSTBM) and lines deleted or inserted in it (DL, IL)
    bool reverse = false;    // reverse video (SGR 7) for colours that are the ones set, swapped
    bool operator==(const ScreenSequences&) const = default;
};

class ScreenEncoder {
public:
    explicit ScreenEncoder(ColourMode mode = ColourMode::Ansi16, ScreenSequences sequences = {})
        : mode_(mode), sequences_(sequences) {}

    // What the terminal turned out to have: what was sent with the old sequences may show
    // wrong, so the next encode() sends everything.
    void setSequences(ScreenSequences sequences) {
        sequences_ = sequences;
        invalidate();
    }
    // Attribute bit 7: bright background (the default) or blinking text.
    void setBlinkAttribute(bool blink) {
        blink_ = blink;
        invalidate();
    }

    // Nothing on the terminal is known any more; the next encode() clears and sends all.
    void invalidate() {
        valid_ = false;
        restoreCursor_ = false;
    }

    // Appends the bytes that turn what the terminal shows into `screen`: the cells, then the cursor.
    void encode(const ScreenBuffer& screen, std::string& out);
    // The two halves of encode(), for other bytes (a picture) to go in between.
    // encodeCells returns true when it cleared the terminal first.
    bool encodeCells(const ScreenBuffer& screen, std::string& out);
    void encodeCursor(const ScreenBuffer& screen, std::string& out);
    // Bytes written past the encoder moved the cursor and changed the colours.
    // Those bytes never turn reverse video on; where it was on, the rendition is reset.
    void forgetPosition() {
        curX_ = curY_ = -1;
        attr_ = attr_ >= 0 && (attr_ & reverseBit) ? unknownRendition : -1;
        restoreCursor_ = false;
    }

    // While an area is reserved (a picture stands there) its cells are not sent; once
    // released, the next encode() sends them again whether they changed or not.
    void reserve(const CellArea& area);
    void release();
    const CellArea& reserved() const { return reserved_; }

private:
    bool isReserved(int x, int y) const { return reserved_.contains(x, y); }
    // The fewest bytes that take the cursor to (x, y).
    void moveTo(int x, int y, const ScreenBuffer& screen, std::string& out);
    static void appendCsi(int n, char final, std::string& out);
    static constexpr size_t none = static_cast<size_t>(-1);
    size_t rewriteSize(int from, int to, int y, const ScreenBuffer& screen, size_t limit);
    static void appendRewrite(int from, int to, int y, const ScreenBuffer& screen, std::string& out);
    void setAttr(uint8_t attr, std::string& out, bool mayReverse = true);
    void appendColour(int vga, bool background, std::string& out) const;
    size_t colourSize(int vga, bool background) const;  // what appendColour appends
    // The attribute the cells written now get (-1: unknown).
    int shownAttr() const { return attr_ < 0 ? -1 : attr_ & 0xFF; }
    void writeCursor(const CursorState& want, const ScreenBuffer& screen, std::string& out);
    // False when it stopped, the row unfinished, once `out` grew past `limit` bytes.
    bool encodeRow(int y, const ScreenBuffer& screen, bool full, std::string& out, size_t limit = std::string::npos,
                   int only = -1);  // only: the cells of this attribute alone
    // encodeRow's writing, over the cells from .. to-1 (beyond them nothing changed).
    bool writeCells(int y, int from, int to, const ScreenBuffer& screen, bool full, std::string& out,
                    size_t limit = std::string::npos, int only = -1);
    void encodeFull(const ScreenBuffer& screen, std::string& out);
    struct Place {
        int x, y, attr;  // the cursor and colour as the terminal has them
    };
    // The rows written since `start` (row by row, the terminal now as they left it) written
    // again colour by colour, beginning from `from` with the rows as `before` had them
    // (nullptr: the rows are all to write, nothing known on them); the shorter stays in
    // `out`. True when the colours won. Never for rows with wide characters or marks.
    bool encodeByColour(const ScreenBuffer& screen, const ScreenBuffer* before, Place from, size_t start,
                        std::string& out);
    // The rows of `from` into `to`, all or this frame's changed ones.
    void copyRows(const ScreenBuffer& from, ScreenBuffer& to, bool changedOnly) const;
    // A frame with this many changed rows and bytes is tried colour by colour too.
    static constexpr int colourTrialRows = 6;
    static constexpr size_t colourTrialBytes = 600;
    static bool hasCompound(int y, const ScreenBuffer& screen);
    void markWideNeighbours(int y, const ScreenBuffer& screen);
    // Never on any screen: what the terminal shows at a cell is not known.
    static constexpr Cell unknownCell{U'\U0010FFFF' + 1, 0};
    void encodeChangedRow(int y, const ScreenBuffer& screen, std::string& out);
    // Rows that moved up or down together (a view scrolled) are moved on the terminal, where
    // that is estimated to save bytes; the rows it brings in are then unknown.
    void scrollRows(const ScreenBuffer& screen, std::string& out);
    // The estimated bytes of writing row `want` over `had` (nullptr: nothing known there).
    static int rowCost(const Cell* want, const Cell* had, int w);
    // A row whose cells moved one column (a character typed or deleted inside a line) can be
    // shifted on the terminal with one insert or delete, so only the new cells follow.
    struct Shift {
        int first, last;  // the changed cells
        bool insert;      // moved right (else left)
        bool bounded;     // the cells after the last change stay where they are
        bool exact;       // every changed cell but the one brought in came from its neighbour
    };
    // Never for a row with wide characters or marks, shown or to show: terminals split them
    // differently when a row moves.
    // first .. last: the changed cells. A shift only where it is estimated to save bytes.
    std::optional<Shift> planShift(int y, int first, int last, const ScreenBuffer& screen);
    // Counting stops once the cost passes limit.
    static int writeCost(const Cell* want, const Cell* had, int from, int to, int offset,
                         int limit = std::numeric_limits<int>::max());
    void applyShift(const Shift& shift, int y, const ScreenBuffer& screen, std::string& out);
    // One insert (the row from x on moves right) or delete (left) at x.
    void shiftCells(int x, int y, bool insert, const ScreenBuffer& screen, std::string& out);

    // Writes the cells x .. x + n - 1 of row y, all alike and whole, as a repeat or an erase;
    // false (nothing written) where plain characters are as short.
    bool writeRun(int x, int y, int n, const ScreenBuffer& screen, std::string& out);

    ColourMode mode_;
    ScreenSequences sequences_;
    bool blink_ = false;
    bool valid_ = false;
    ScreenBuffer shown_{1, 1};
    int curX_ = -1;  // -1: column unknown (after the last column)
    int curY_ = -1;
    // The attribute as shown, with reverseBit where the terminal has reverse video on (its
    // colours then set the other way round); -1: colours unknown, reverse off;
    // unknownRendition: reverse video may be on too.
    static constexpr int reverseBit = 0x100, unknownRendition = -2;
    int attr_ = -1;
    // The terminal keeps the cursor's final place and colour (saved with ESC 7) for ESC 8.
    bool restoreCursor_ = false;
    int restoreAttr_ = -1;
    CursorState cursor_;
    CellArea reserved_;
    CellArea repaint_;  // released cells still to be sent
    // Kept from frame to frame: a full screen's trials reuse them.
    std::string trial_, bestBytes_, scratch_;
    bool rowWide_ = false;                             // the changed row holds a wide character, shown or to show
    std::array<std::vector<uint8_t>, 2> colourOrder_;  // the orders encodeByColour tries
    std::array<std::vector<int>, 3> rowCosts_;         // scrollRows' estimates
    std::vector<uint8_t> changedRows_;                 // this frame's rows that differ from the shown ones
    ScreenBuffer before_{1, 1};                        // those rows as they were shown, for a trial
    // The screen last sent and its change count then (the address only ever compared).
    const ScreenBuffer* sentScreen_ = nullptr;
    uint64_t sentChanges_ = 0;
};

}  // namespace term

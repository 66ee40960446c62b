#include "terminal/screen_encoder.h"

#include <gtest/gtest.h>

namespace term {
namespace {

std::string encode(ScreenEncoder& e, const ScreenBuffer& s) {
    std::string out;
    e.encode(s, out);
    return out;
}

void put(ScreenBuffer& s, int x, int y, std::string_view text, uint8_t attr) {
    for (char c : text) s.at(x++, y) = cp437Cell(static_cast<uint8_t>(c), attr);
}

TEST(ScreenEncoder, FirstScreenThenOnlyChangesAndCursor) {
    ScreenBuffer s(4, 2);
    put(s, 0, 0, "Hi", 0x1E);
    put(s, 3, 1, "\x01", 0x4F);
    ScreenEncoder e;
    EXPECT_EQ(encode(e, s), "\x1b[0m\x1b[2J"
                            "\x1b[H\x1b[93;44mHi\x1b[37;40m  "
                            "\r\n   \x1b[97;41m\xe2\x98\xba"
                            "\x1b[?25l");

    put(s, 1, 0, "o", 0x1E);
    s.cursor = {2, 1, true, false};
    EXPECT_EQ(encode(e, s), "\x1b[1;2H\x1b[93;44mo\n\x1b[3 q\x1b[?25h");
    EXPECT_EQ(encode(e, s), "");

    s.cursor.block = true;
    EXPECT_EQ(encode(e, s), "\x1b[1 q");
    s.cursor.visible = false;
    EXPECT_EQ(encode(e, s), "\x1b[?25l");

    e.invalidate();
    EXPECT_EQ(encode(e, s).substr(0, 13), "\x1b[0m\x1b[2J\x1b[H\x1b[");
}

TEST(ScreenEncoder, GapsAreRewrittenWhenShorterThanACursorMove) {
    ScreenBuffer s(12, 1);
    ScreenEncoder e;
    encode(e, s);
    put(s, 2, 0, "a", 0x07);
    put(s, 4, 0, "b", 0x07);
    put(s, 10, 0, "c", 0x07);
    EXPECT_EQ(encode(e, s), "\r  a b\x1b[5Cc");

    // A gap in another colour is jumped over, never repainted in the wrong one.
    ScreenBuffer t(6, 1);
    put(t, 1, 0, "x", 0x70);
    ScreenEncoder f;
    encode(f, t);
    put(t, 0, 0, "1", 0x07);
    put(t, 2, 0, "2", 0x07);
    EXPECT_EQ(encode(f, t), "\r1\x1b[C2");
}

TEST(ScreenEncoder, ColourModesAndAttributeBitSeven) {
    struct Case {
        ColourMode mode;
        bool blink;
        uint8_t attr;
        const char* sgr;
    };
    const Case cases[] = {
        {ColourMode::Ansi16, false, 0x1E, "\x1b[93;44m"},
        {ColourMode::Ansi16, false, 0xC7, "\x1b[37;101m"},
        {ColourMode::Ansi16, true, 0xC7, "\x1b[37;41;5m"},
        {ColourMode::Ansi16, false, 0x68, "\x1b[90;43m"},
        {ColourMode::Palette256, false, 0x1E, "\x1b[38;5;227;48;5;19m"},
        {ColourMode::Palette256, false, 0x78, "\x1b[38;5;240;48;5;248m"},
        {ColourMode::TrueColour, false, 0x1E, "\x1b[38;2;255;255;85;48;2;0;0;170m"},
        {ColourMode::TrueColour, false, 0x06, "\x1b[38;2;170;85;0;48;2;0;0;0m"},
    };
    for (const Case& c : cases) {
        ScreenBuffer s(1, 1);
        s.at(0, 0) = Cell{'A', c.attr};
        ScreenEncoder e(c.mode);
        e.setBlinkAttribute(c.blink);
        EXPECT_EQ(encode(e, s), std::string("\x1b[0m\x1b[2J\x1b[H") + c.sgr + "A\x1b[?25l") << int(c.attr);
    }
    // Blink switched off again when the next cell has bit 7 clear.
    ScreenBuffer s(2, 1);
    s.at(0, 0) = Cell{'A', 0x87};
    s.at(1, 0) = Cell{'B', 0x07};
    ScreenEncoder e;
    e.setBlinkAttribute(true);
    EXPECT_EQ(encode(e, s), "\x1b[0m\x1b[2J\x1b[H\x1b[37;40;5mA\x1b[25mB\x1b[?25l");
}

TEST(ScreenEncoder, EveryCodeIsAPrintableGlyph) {
    // Control codes must never reach the terminal as control bytes.
    ScreenBuffer s(256, 1);
    for (int i = 0; i < 256; ++i) s.at(i, 0) = cp437Cell(static_cast<uint8_t>(i), 0x07);
    ScreenEncoder e;
    std::string out = encode(e, s);
    const std::string head = "\x1b[0m\x1b[2J\x1b[H\x1b[37;40m";
    ASSERT_EQ(out.substr(0, head.size()), head);
    out = out.substr(head.size(), out.size() - head.size() - 6);  // the cells only
    for (unsigned char b : out) EXPECT_TRUE(b >= 0x20 && b != 0x7F) << int(b);
    EXPECT_EQ(out.substr(0, 7), " ☺☻");                  // blank, smileys
    EXPECT_NE(out.find("~⌂"), std::string::npos);        // house after tilde
    EXPECT_EQ(out.substr(out.size() - 5), "■\xc2\xa0");  // square, no-break space
}

// Unicode cells: a wide character is sent once for its two cells, its marks right after it.
// When either half changes the whole character goes, so its neighbour half is written again.
TEST(ScreenEncoder, WideCharactersAndMarksAreSentWhole) {
    ScreenBuffer s(6, 1);
    s.at(0, 0) = Cell{U'日', 0x07, CellPart::WideLeft};
    s.at(1, 0) = Cell{U'日', 0x07, CellPart::WideRight};
    s.at(2, 0) = Cell{.ch = U'e', .attr = 0x07, .marks = {U'\u0301', 0}};
    s.at(3, 0) = Cell{U'€', 0x07};
    ScreenEncoder e;
    EXPECT_EQ(encode(e, s), "\x1b[0m\x1b[2J\x1b[H\x1b[37;40m日e\xcc\x81€  \x1b[?25l");

    // The right half becomes an 'x': the left half is a blank now and goes too.
    s.at(0, 0) = Cell{U' ', 0x07};
    s.at(1, 0) = Cell{U'x', 0x07};
    EXPECT_EQ(encode(e, s), "\r x");
    // A wide character over two narrow ones: written once, the cursor two columns on.
    s.at(2, 0) = Cell{U'中', 0x07, CellPart::WideLeft};
    s.at(3, 0) = Cell{U'中', 0x07, CellPart::WideRight};
    s.at(4, 0) = Cell{U'y', 0x07};
    EXPECT_EQ(encode(e, s), "中y");
    // Only the left half changes (another character of the same pair): both cells are sent.
    s.at(2, 0).ch = U'文';
    s.at(3, 0).ch = U'文';
    EXPECT_EQ(encode(e, s), "\b\b\b文");
}

// Cells written directly may hold any value: control characters still never reach the
// terminal as control bytes (C0 and DEL as their CP437 glyphs, C1 and non-characters as the
// replacement glyph).
TEST(ScreenEncoder, ControlValuesInCellsAreNeverSentAsControlBytes) {
    const char32_t values[] = {U'\x01', U'\x1b', U'\x7f', U'\x85', U'\x9b', 0xD800, 0x110000};
    ScreenBuffer s(7, 1);
    for (int i = 0; i < 7; ++i) s.at(i, 0) = Cell{values[i], 0x07};
    ScreenEncoder e;
    EXPECT_EQ(encode(e, s), "\x1b[0m\x1b[2J\x1b[H\x1b[37;40m☺←⌂����\x1b[?25l");
}

TEST(ScreenEncoder, ALineWhoseCellsMovedOneColumnIsShiftedOnTheTerminal) {
    // A 20-cell row: a frame, sixteen letters, blanks, a frame. CSI @ inserts a blank at the
    // cursor and pushes the row right (the last cell falls off); CSI P deletes the cell at
    // the cursor and pulls the row left (a blank comes in at the right edge).
    const std::string before = "|abcdefghijklmnop  |";
    struct Case {
        const char* name;
        std::string after;
        std::string bytes;
    };
    const Case cases[] = {
        {"a letter typed: insert, the letter, the frame pushed off written again", "|abXcdefghijklmnop |",
         "\r|ab\x1b[@X\x1b[15C|"},
        {"a letter deleted: delete, the frame pulled in and the right edge written again", "|abdefghijklmnop   |",
         "\r|ab\x1b[P\x1b[15C |"},
        {"a short change is written as it is", "|abcdefghijklmnXp  |", "\x1b[16GX"},
        {"cells that did not move are written as they are", "|ABCDEFGHIJKLMNOP  |", "\r|ABCDEFGHIJKLMNOP"},
    };
    for (const Case& c : cases) {
        ScreenBuffer s(20, 1);
        put(s, 0, 0, before, 0x07);
        ScreenEncoder e;
        encode(e, s);
        put(s, 0, 0, c.after, 0x07);
        EXPECT_EQ(encode(e, s), c.bytes) << c.name;
        EXPECT_EQ(encode(e, s), "") << c.name << ": what the terminal shows is known";
    }
}

TEST(ScreenEncoder, AShiftStopsBeforeTheCellsAfterTheLastChange) {
    // Blanks up to a scroll bar cell in another colour: rather than push the bar off the row
    // and write it again, a delete at the last change takes out the blank that would fall off
    // and the bar comes back to its place with the shift.
    struct Case {
        const char* name;
        std::string after;
        std::string bytes;
    };
    const std::string before = "|abcdefghijklmnop";
    const Case cases[] = {
        {"typed: delete at the end of the change, insert at its start", "|abXcdefghijklmnop",
         "\x1b[18G\x1b[P\x1b[4G\x1b[@\x1b[37;40mX"},
        {"deleted: delete at the start, insert at the end, the blank it brings written", "|abdefghijklmnop",
         "\x1b[4G\x1b[P\x1b[13C\x1b[@\x1b[37;40m "},
    };
    for (const Case& c : cases) {
        ScreenBuffer s(40, 1);
        put(s, 0, 0, before, 0x07);
        s.at(39, 0) = Cell{'#', 0x71};
        ScreenEncoder e;
        encode(e, s);
        put(s, 0, 0, c.after + std::string(39 - c.after.size(), ' '), 0x07);
        EXPECT_EQ(encode(e, s), c.bytes) << c.name;
        EXPECT_EQ(encode(e, s), "") << c.name << ": what the terminal shows is known";
    }
}

TEST(ScreenEncoder, ColoursSwappedAreReverseVideoWhereShorter) {
    // A frame (grey on blue), a scroll bar (blue on grey), the frame again, then a run of the
    // scroll bar's blanks to the row's end: reverse video turns on and off in two or three
    // bytes, and is off again for the erase, whose blanks take the background as set.
    struct Case {
        const char* name;
        std::string cells;  // one attribute per cell: f frame, s scroll bar, t text
        const char* bytes;
    };
    const Case cases[] = {
        {"frame, bar, frame", "fsf", "\r\x1b[48;5;19mf\x1b[7ms\x1b[27mf"},
        {"text to the bar: reverse and the foreground that becomes the background", "ts",
         "\r\x1b[38;5;231;48;5;19mt\x1b[7;38;5;248ms"},
        {"blanks after the bar: reverse off for the erase (the blank first screen left the cursor home)", "fsssssss",
         "\x1b[48;5;19mf\x1b[7ms\x1b[27;38;5;19;48;5;248m\x1b[K"},
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.cells.size());
        ScreenBuffer s(w, 1);
        ScreenEncoder e(ColourMode::Palette256, {.erase = true, .reverse = true});
        encode(e, s);
        for (int x = 0; x < w; ++x) {
            const char kind = c.cells[static_cast<size_t>(x)];
            const bool blank = kind == 's' && x > 1 && w > 3;
            s.at(x, 0) = Cell{blank ? U' ' : static_cast<char32_t>(kind), kind == 'f'   ? uint8_t{0x17}
                                                                          : kind == 's' ? uint8_t{0x71}
                                                                                        : uint8_t{0x1F}};
        }
        EXPECT_EQ(encode(e, s), c.bytes) << c.name;
        EXPECT_EQ(encode(e, s), "") << c.name << ": what the terminal shows is known";
    }
}

TEST(ScreenEncoder, TheCursorTakesTheShortestWay) {
    // Row 5 is in another colour than the last one written, so none of its cells can be
    // written again on the way; row 6 can.
    struct Case {
        int fromX, fromY, toX, toY;
        const char* bytes;
    };
    const Case cases[] = {
        {10, 5, 11, 5, "\x1b[C"},    {10, 5, 30, 5, "\x1b[20C"},  // a tie with "\x1b[31G": the relative move
        {10, 5, 8, 5, "\b\b"},       {10, 5, 4, 5, "\x1b[6D"},       {10, 5, 0, 5, "\r"},
        {50, 5, 2, 5, "\x1b[3G"},    {10, 5, 10, 6, "\n"},           {10, 5, 10, 8, "\n\n\n"},
        {10, 5, 10, 15, "\x1b[10B"}, {10, 5, 10, 4, "\x1b[A"},       {10, 20, 10, 2, "\x1b[3d"},
        {10, 5, 0, 6, "\n\r"},       {10, 5, 12, 6, "\n  "},  // the two blanks of row 6 written again
        {10, 5, 3, 6, "\n\x1b[7D"},  {10, 5, 60, 20, "\x1b[21;61H"}, {70, 20, 1, 3, "\x1b[4;2H"},
        {10, 5, 0, 0, "\x1b[H"},
    };
    for (const Case& c : cases) {
        ScreenBuffer s(80, 25);
        put(s, 0, 5, std::string(80, ' '), 0x70);
        s.cursor = {c.fromX, c.fromY, true, false};
        ScreenEncoder e;
        encode(e, s);
        s.cursor.x = c.toX;
        s.cursor.y = c.toY;
        EXPECT_EQ(encode(e, s), c.bytes) << c.fromX << "," << c.fromY << " -> " << c.toX << "," << c.toY;
    }
}

TEST(ScreenEncoder, TheTerminalKeepsTheCursorsPlaceWhileRowsBelowAreWritten) {
    // A character typed in row 0 and a digit of an indicator in row 3: ESC 7 once the
    // typed row is done, ESC 8 brings the cursor and its colour back.
    ScreenBuffer s(20, 4);
    put(s, 0, 3, std::string(20, ' '), 0x17);
    s.cursor = {5, 0, true, false};
    ScreenEncoder e;
    encode(e, s);
    put(s, 5, 0, "a", 0x1F);
    put(s, 2, 3, "9", 0x17);
    s.cursor.x = 6;
    // clang-format off
    EXPECT_EQ(encode(e, s), "\x1b[97ma\x1b" "7\x1b[4;3H\x1b[37m9\x1b" "8");
    // clang-format on
    EXPECT_EQ(encode(e, s), "");
    // The colour came back with the place: the next letter needs none.
    put(s, 6, 0, "b", 0x1F);
    put(s, 2, 3, "8", 0x17);
    s.cursor.x = 7;
    // clang-format off
    EXPECT_EQ(encode(e, s), "b\x1b" "7\x1b[4;3H\x1b[37m8\x1b" "8");
    // clang-format on
    // A way back of four bytes or less is taken as it is.
    put(s, 7, 0, "c", 0x1F);
    put(s, 8, 1, "q", 0x1F);
    s.cursor.x = 8;
    EXPECT_EQ(encode(e, s), "c\nq\x1b[A\b");
}

TEST(ScreenEncoder, NoRowIsShiftedWhereAPictureStands) {
    ScreenBuffer s(20, 2);
    put(s, 0, 0, "abcdefghijklmnopqrs", 0x07);
    ScreenEncoder e;
    encode(e, s);
    e.reserve({16, 0, 20, 1});
    put(s, 0, 0, "Xabcdefghijklmnopqr", 0x07);
    EXPECT_EQ(encode(e, s), "\x1b[HXabcdefghijklmno");
}

// A screen left untouched since it was sent is not compared again; every way of changing
// one is still seen.
TEST(ScreenEncoder, EveryWayOfChangingTheSameScreenIsSent) {
    ScreenBuffer s(3, 1);
    ScreenEncoder e;
    encode(e, s);
    EXPECT_EQ(encode(e, s), "");
    put(s, 1, 0, "x", 0x07);
    EXPECT_EQ(encode(e, s), "\r x");

    // Taken over from a screen whose own count is behind this one's.
    ScreenBuffer other(3, 1);
    put(other, 0, 0, "y", 0x07);
    s = other;
    EXPECT_EQ(encode(e, s), "\ry ");

    s.fill(cp437Cell('z', 0x07));
    EXPECT_EQ(encode(e, s), "\rzzz");
    EXPECT_EQ(encode(e, s), "");
}

TEST(ScreenEncoder, SizeChangeRedrawsEverything) {
    ScreenBuffer a(2, 1);
    ScreenEncoder e;
    encode(e, a);
    ScreenBuffer b(3, 1);
    EXPECT_EQ(encode(e, b), "\x1b[0m\x1b[2J\x1b[H\x1b[37;40m   \x1b[?25l");
}

TEST(ScreenEncoder, ReservedAreaIsLeftAloneThenRepaintedWhenReleased) {
    ScreenBuffer s(6, 2);
    put(s, 0, 0, "abcdef", 0x07);
    ScreenEncoder e;
    e.reserve({1, 0, 4, 1});
    // The gap is jumped over, never rewritten, since a picture stands there.
    EXPECT_EQ(encode(e, s), "\x1b[0m\x1b[2J\x1b[H\x1b[37;40ma\x1b[3Cef\r\n      \x1b[?25l");

    put(s, 1, 0, "B", 0x07);
    put(s, 0, 1, "z", 0x07);
    EXPECT_EQ(encode(e, s), "\rz");

    std::string out;
    e.invalidate();
    EXPECT_TRUE(e.encodeCells(s, out));
    EXPECT_EQ(out, "\x1b[0m\x1b[2J\x1b[H\x1b[37;40ma\x1b[3Cef\r\nz     ");
    e.encodeCursor(s, out);
    out.clear();
    EXPECT_FALSE(e.encodeCells(s, out));
    EXPECT_EQ(out, "");

    // Unchanged cells of the area are sent too: the picture covered them.
    e.release();
    EXPECT_EQ(encode(e, s), "\r\x1b[AaBcd");
    EXPECT_EQ(encode(e, s), "");

    // Moving the reservation gives the cells it leaves back.
    e.reserve({0, 1, 2, 2});
    e.reserve({4, 1, 6, 2});
    EXPECT_EQ(encode(e, s), "\n\rz ");
    e.forgetPosition();
    put(s, 3, 0, "D", 0x07);
    EXPECT_EQ(encode(e, s), "\x1b[1;4H\x1b[37;40mD");
}

}  // namespace
}  // namespace term

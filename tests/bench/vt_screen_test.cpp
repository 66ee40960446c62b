// The benchmarks' plain terminal: bytes in, the screen an xterm shows out.
#include "vt_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bench {
namespace {

// Feeds terminal byte sequences to a VtScreen of a given size and compares what it then holds with
// a written expectation. Two tables drive two tests: one compares the text row by row, the other
// the colours and attributes that the dump reports for a screen of six columns and one row. Each
// case gets a screen of its own, so modes, scrolling regions and pens set by one cannot reach the
// next.
struct Case {
    const char* what;
    int columns, rows;
    std::vector<std::string> feeds;  // fed one after another: a sequence may be cut between them
    std::vector<std::string> shown;  // the rows as UTF-8
};

// Rows are written to their full width, blanks included. The save and restore case splits its
// literal after \x1b because a hex escape takes in every hex digit behind it, and 7 or 8 would
// become part of the escape.
const Case cases[] = {
    {"line ends", 4, 3, {"ab\r\ncd"}, {"ab  ", "cd  ", "    "}},
    {"autowrap", 4, 2, {"abcdef"}, {"abcd", "ef  "}},
    {"a carriage return after the last column wraps nothing", 4, 2, {"abcd\rX"}, {"Xbcd", "    "}},
    {"autowrap off: the last column is written over", 4, 2, {"\x1b[?7labcdef"}, {"abcf", "    "}},
    {"scrolling at the last row", 3, 2, {"a\r\nb\r\nc"}, {"b  ", "c  "}},
    {"REP, ASCII and not", 6, 2, {"x\x1b[3b\r\n\xe2\x96\x91\x1b[2b"}, {"xxxx  ", "░░░   "}},
    {"ECH", 6, 1, {"abcdef\x1b[1;2H\x1b[2X"}, {"a  def"}},
    {"EL to the end, from the start", 6, 2, {"abcdef\r\nabcdef\x1b[1;3H\x1b[K\x1b[2;3H\x1b[1K"}, {"ab    ", "   def"}},
    {"ICH", 6, 1, {"abcdef\x1b[1;2H\x1b[2@"}, {"a  bcd"}},
    {"DCH", 6, 1, {"abcdef\x1b[1;2H\x1b[2P"}, {"adef  "}},
    {"insert mode", 5, 1, {"abc\x1b[1;1H\x1b[4hX"}, {"Xabc "}},
    {"a line feed at the region's bottom scrolls the region only",
     1,
     4,
     {"1\r\n2\r\n3\r\n4\x1b[2;3r\x1b[3;1H\n"},
     {"1", "3", " ", "4"}},
    {"IL and DL in the region",
     1,
     4,
     {"1\r\n2\r\n3\r\n4\x1b[1;3r\x1b[2;1H\x1b[L\x1b[1;1H\x1b[M"},
     {" ", "2", " ", "4"}},
    {"reverse index at the top", 1, 3, {"1\r\n2\r\n3\x1b[H\x1bM"}, {" ", "1", "2"}},
    {"DEC line drawing", 4, 1, {"\x1b(0lqk\x1b(Bq"}, {"┌─┐q"}},
    {"a wide character", 4, 2, {"中a\x1b[1;4H中"}, {"中a ", "中  "}},
    {"a wide character's half written over", 4, 1, {"中中\x1b[1;2Hx"}, {" x中"}},
    {"a sequence and a character cut between feeds", 4, 1, {"\x1b[1", ";3Hx\xe2\x96", "\x91"}, {"  x░"}},
    {"the alternate screen, left again", 6, 2, {"main\x1b[?1049h\x1b[HALT\x1b[?1049lX"}, {"mainX ", "      "}},
    {"titles, images and queries show nothing", 4, 1, {"\x1b]0;title\a\x1b_Gi=1;AAAA\x1b\\\x1b[c\x1b[>cab"}, {"ab  "}},
    {"save and restore the cursor",
     4,
     1,
     {"a\x1b"
      "7bc\x1b"
      "8X"},
     {"aXc "}},
    {"tabs", 10, 1, {"a\tb"}, {"a       b "}},
};

TEST(VtScreen, ShowsWhatAPlainTerminalShows) {
    for (const Case& c : cases) {
        VtScreen screen(c.columns, c.rows);
        // Parser state has to survive from one call to the next: "\x1b[1", ";3Hx\xe2\x96" and
        // "\x91" together put x in the third column and ░ behind it.
        for (const std::string& bytes : c.feeds) screen.feed(bytes);
        std::vector<std::string> shown;
        for (int y = 0; y < c.rows; ++y) shown.push_back(screen.rowUtf8(y));
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

struct PenCase {
    const char* what;
    std::string bytes;
    // Runs of equal pens as foreground/background*cells, d being the default colour and a letter
    // after the background an attribute. The runs add up to the six columns, as in 2 + 1 + 3.
    std::string row;  // row 0's pens in the dump
};

const PenCase penCases[] = {
    {"16 colours and bright ones", "\x1b[31;44mab\x1b[0;97;100mc", "0: 1/4*2 15/8*1 d/d*3"},
    {"256 colours and 24-bit", "\x1b[38;5;231;48;5;124ma\x1b[38;2;1;2;3ma", "0: 231/124*1 #010203/124*1 d/d*4"},
    {"reverse video shows the colours swapped", "\x1b[7;31;44mab\x1b[27mc", "0: 4/1*2 1/4*1 d/d*3"},
    {"an erased cell takes the background set, a blank shows no foreground", "\x1b[31;42m \x1b[K", "0: d/2*6"},
    {"bold, underline, blink", "\x1b[1ma\x1b[22;4ma\x1b[24;5ma", "0: d/db*1 d/du*1 d/dk*1 d/d*3"},
};

TEST(VtScreen, ShowsTheColoursSet) {
    for (const PenCase& c : penCases) {
        VtScreen screen(6, 1);
        screen.feed(c.bytes);
        const std::string dump = screen.dump();
        // The dump's first line is cut off. Without any line break find gives npos, npos + 1 wraps
        // to 0 and the whole dump is compared.
        EXPECT_EQ(dump.substr(dump.find('\n') + 1), c.row + "\n") << c.what;
    }
}

}  // namespace
}  // namespace bench

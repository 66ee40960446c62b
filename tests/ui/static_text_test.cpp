// Static text layout: line breaks, centring mark, word wrapping.
#include "ui/static_text.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

// One row of a layout table. The expected lines stand in top-to-bottom order, and x is the
// starting column inside the given width.
struct LayoutCase {
    const char* what;
    std::string text;
    int width;
    std::vector<std::pair<int, std::string>> lines;  // (x, text) of each laid-out line
};

// Taking the array by reference lets N be deduced, so a table can grow without a count to keep in
// step.
template <size_t N>
void expectLayouts(const LayoutCase (&cases)[N], bool utf8) {
    for (const LayoutCase& c : cases) {
        std::vector<std::pair<int, std::string>> lines;
        // Only x and text are compared. Comparing whole vectors also catches a missing or an extra
        // line.
        for (const TextLine& l : layoutStaticText(c.text, c.width, utf8)) lines.emplace_back(l.x, l.text);
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

}  // namespace

TEST(StaticTextLayout, LinesBreakCentreAndWrap) {
    // The literals are split after \x03 because a hex escape takes in every hex digit that
    // follows: "\x03abcd" would be a single escape. The centred x is half the gap, rounded down:
    // (10-4)/2 = 3 and (10-3)/2 = 3.
    const LayoutCase cases[] = {
        {"plain", "Hallo", 10, {{0, "Hallo"}}},
        // clang-format off
        {"centred even gap", "\x03" "abcd", 10, {{3, "abcd"}}},
        {"centred odd gap rounds left", "\x03" "abc", 10, {{3, "abc"}}},
        {"CR, LF and CR LF each break once", "a\rb\nc\r\nd", 5, {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}}},
        {"centring holds per line", "\x03" "ab\rcd\r\x03" "ef", 6, {{2, "ab"}, {0, "cd"}, {2, "ef"}}},
        {"empty line kept", "a\r\rb", 4, {{0, "a"}, {0, ""}, {0, "b"}}},
        {"wrap at the last blank", "eins zwei drei", 9, {{0, "eins zwei"}, {0, "drei"}}},
        {"wrapped lines of a centred line are centred", "\x03" "eins zwei drei", 10, {{0, "eins zwei"}, {3, "drei"}}},
        // clang-format on
        {"word longer than the width is cut", "abcdefgh ij", 5, {{0, "abcde"}, {0, "fgh"}, {0, "ij"}}},
        {"inner blanks stay", " Version     : 7.0 ", 30, {{0, " Version     : 7.0 "}}},
    };
    expectLayouts(cases, false);
}

// UTF-8 text (a message naming a host file) is laid out by its characters' widths and never
// cut inside a character.
TEST(StaticTextLayout, Utf8TextWrapsAndCentresByColumns) {
    // Widths here count columns, not bytes: "日本語 ab" needs 6+1+2 = 9 of 7 columns and breaks at
    // the blank, while "日本" centred in 8 starts at (8-4)/2 = 2.
    const LayoutCase cases[] = {
        {"umlauts take one column each", "Größe über", 10, {{0, "Größe über"}}},
        {"wide characters take two", "日本語 ab", 7, {{0, "日本語"}, {0, "ab"}}},
        {"centred by columns", "\x03日本", 8, {{2, "日本"}}},
        {"a long name is cut between characters", "Preis€€€€.txt", 6, {{0, "Preis€"}, {0, "€€€.tx"}, {0, "t"}}},
        {"a wide character is not split", "a日本", 2, {{0, "a"}, {0, "日"}, {0, "本"}}},
        {"a bad byte is one column",
         "ab\xff"
         "cd",
         3,
         {{0, "ab\xff"}, {0, "cd"}}},
    };
    expectLayouts(cases, true);
}

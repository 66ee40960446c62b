// The interpreter's picture of a job, measured in the printer's own units: 1/2160 inch, so
// 1/10 inch is 216, 1/72 inch 30 and 1/216 inch 10.
#include "escp/interpreter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using escp::interpretJob;
using escp::PrintedJob;

using namespace std::string_literals;

// Each denominator used below divides 2160 evenly, so integer arithmetic stays exact: inch * 7 /
// 120 is 126 and inch / 144 is 15. A pitch that did not divide would be rounded down here before
// the comparison.
constexpr int inch = 2160;

// A plain literal turns into std::string only up to its first NUL, so codes with a zero parameter
// need the s suffix: esc("S\x00"s) is three bytes, without the suffix it would be two.
std::string esc(std::string codes) { return "\x1b" + codes; }

// Indexes count marks in printing order on one page. at() throws for a missing page or mark, which
// fails the test instead of reading past the end. The reference points into job, so job must
// outlive it.
const escp::TextMark& nth(const PrintedJob& job, size_t page, size_t i) { return job.pages.at(page).text.at(i); }

// A character's own width shows only in where the next one lands, so the second and third marks
// are measured: with elite they stand at 180 and 360.
TEST(EscpPitch, CharactersAdvanceByTheirPitch) {
    struct Case {
        const char* name;
        std::string before;
        int width;  // units per character
    } cases[] = {
        {"pica", "", inch / 10},
        {"elite", esc("M"), inch / 12},
        {"condensed SI", "\x0f", inch * 7 / 120},
        {"condensed ESC SI", esc("\x0f"), inch * 7 / 120},
        {"condensed off again", "\x0f\x12", inch / 10},
        {"double width", esc("W\x01"), inch / 5},
        {"double width as character", esc("W1"), inch / 5},
        {"double condensed", "\x0f" + esc("W\x01"), inch * 7 / 60},
        {"back to pica", esc("M") + esc("P"), inch / 10},
        {"master select elite", esc("!\x01"), inch / 12},
        {"extra space", esc(" \x06"), inch / 10 + 6 * inch / 120},
    };
    for (const Case& c : cases) {
        PrintedJob job = interpretJob(c.before + "ABC");
        ASSERT_EQ(job.pages.size(), 1u) << c.name;
        EXPECT_EQ(nth(job, 0, 0).x, 0) << c.name;
        EXPECT_EQ(nth(job, 0, 1).x, c.width) << c.name;
        EXPECT_EQ(nth(job, 0, 2).x, 2 * c.width) << c.name;
        // A prefix the interpreter did not know or found cut short would also leave pica spacing,
        // so the counters tell a working code from an ignored one.
        EXPECT_EQ(job.unknownCodes + job.truncatedCodes, 0) << c.name;
    }
}

TEST(EscpPitch, CondensedIsSeventeenCharactersPerInch) {
    PrintedJob pica = interpretJob("0123456789");
    // clang-format off
    PrintedJob condensed = interpretJob("\x0f" "0123456789");
    // clang-format on
    const double ratio = double(nth(pica, 0, 9).x) / nth(condensed, 0, 9).x;
    // The tenth digit stands at 9 * 216 = 1944 in pica and at 9 * 126 = 1134 condensed, a ratio of
    // 1.714.
    EXPECT_NEAR(ratio, 17.14 / 10, 0.01);
}

// The literals are split after a hex escape because it takes every hex digit that follows:
// "\x0eAB" would be read as one oversized character.
TEST(EscpPitch, ShiftOutWidensOneLineOnly) {
    // clang-format off
    PrintedJob job = interpretJob("\x0e" "AB\r\nAB");
    EXPECT_EQ(nth(job, 0, 1).x, inch / 5);
    // Mark 3 is the B of the second line. It stands at 216, not 432, because the line end
    // cancelled the widening without any code for it.
    EXPECT_EQ(nth(job, 0, 3).x, inch / 10);
    PrintedJob cancelled = interpretJob("\x0e" "A\x14" "BC");
    // clang-format on
    EXPECT_EQ(nth(cancelled, 0, 2).x - nth(cancelled, 0, 1).x, inch / 10);
}

// Two parameters look like control codes themselves: ESC 3 is followed by 0x1b and ESC A by 0x0c.
// They must be consumed as numbers; a 0x0c taken for a form feed would split the job into two
// pages and fail the page count.
TEST(EscpLineSpacing, EachCodeAdvancesItsDistance) {
    struct Case {
        const char* name;
        std::string spacing;
        int advance;
    } cases[] = {
        {"default sixth", "", inch / 6},
        {"ESC 0", esc("0"), inch / 8},
        {"ESC 1", esc("1"), inch * 7 / 72},
        {"ESC 2 after ESC 0", esc("0") + esc("2"), inch / 6},
        {"ESC 3 27", esc("3\x1b"), inch * 27 / 216},
        {"ESC 3 1", esc("3\x01"), inch / 216},
        {"ESC A 8", esc("A\x08"), inch * 8 / 72},
        {"ESC A 12", esc("A\x0c"), inch * 12 / 72},
    };
    for (const Case& c : cases) {
        PrintedJob job = interpretJob(c.spacing + "A\r\nB\r\nC");
        ASSERT_EQ(job.pages.size(), 1u) << c.name;
        EXPECT_EQ(nth(job, 0, 1).y - nth(job, 0, 0).y, c.advance) << c.name;
        // The second gap shows that the spacing stays in force and is not used up by the first
        // line feed.
        EXPECT_EQ(nth(job, 0, 2).y - nth(job, 0, 1).y, c.advance) << c.name;
        EXPECT_EQ(nth(job, 0, 1).x, 0) << c.name;
    }
}

TEST(EscpLineSpacing, FineFeedMovesDownWithoutReturning) {
    PrintedJob job = interpretJob("AB" + esc("J\x24") + "C" + esc("j\x12") + "D");
    // 0x24 is 36 steps of 1/216 inch at ten units each, so C is at 360. The carriage keeps its
    // column, two pica characters in.
    EXPECT_EQ(nth(job, 0, 2).y, 36 * 10);
    EXPECT_EQ(nth(job, 0, 2).x, 2 * inch / 10);
    // ESC j feeds backwards: 0x12 is 18 steps, and 360 - 180 leaves D at 180.
    EXPECT_EQ(nth(job, 0, 3).y, 18 * 10);
}

TEST(EscpCarriage, ReturnBackspaceAndTabs) {
    // clang-format off
    PrintedJob job = interpretJob("ABC\rD\x08" "E\tF" + esc("D\x03\x0a\x00"s) + "\tG\tH\tI");
    // clang-format on
    const auto& text = job.pages.at(0).text;
    EXPECT_EQ(text.at(3).x, 0);               // D after CR
    EXPECT_EQ(text.at(4).x, 0);               // E over D after BS
    EXPECT_EQ(text.at(5).x, 8 * inch / 10);   // F at the default stop of eight
    // F at column 8 leaves the carriage at 9, past the new stop at 3, so the tab goes on to 10.
    // The stop list runs up to its NUL, and setting it replaces the default stops.
    EXPECT_EQ(text.at(6).x, 10 * inch / 10);  // G at the stop set at ten
    EXPECT_EQ(text.at(7).x, 11 * inch / 10);  // H next to it: no stop left, stays
    EXPECT_EQ(text.at(8).x, 12 * inch / 10);
    EXPECT_EQ(job.unknownCodes, 0);
}

TEST(EscpCarriage, LineFeedReturnsTheCarriageAndMarginsHold) {
    // A and B are marks 0 and 1, so the seven x's are marks 2 to 8. The CR before them takes the
    // carriage back to the left margin, not to the edge of the paper.
    PrintedJob job = interpretJob(esc("l\x05") + "A\nB" + esc("Q\x0a") + "\r" + std::string(7, 'x'));
    const auto& text = job.pages.at(0).text;
    EXPECT_EQ(text.at(0).x, 5 * inch / 10);
    EXPECT_EQ(text.at(1).x, 5 * inch / 10);
    EXPECT_EQ(text.at(1).y, inch / 6);
    // Five characters fit between the margins at 5 and 10; the sixth starts a new line.
    EXPECT_EQ(text.at(6).x, 9 * inch / 10);
    EXPECT_EQ(text.at(7).x, 5 * inch / 10);
    // One line feed came from the \n after A, the other from the wrap at the right margin: 2 * 360
    // = 720.
    EXPECT_EQ(text.at(7).y, 2 * inch / 6);
}

TEST(EscpCarriage, AnEightyOneColumnLineWrapsAtTheEdgeOfThePaper) {
    PrintedJob job = interpretJob(std::string(81, '-'));
    EXPECT_EQ(nth(job, 0, 79).x, 79 * inch / 10);
    // Eighty pica columns of 216 units fill 17280 units, which is 8 inches. The 81st character
    // does not fit, so it goes to column 0 one line down instead of being dropped or printed over
    // the last one.
    EXPECT_EQ(nth(job, 0, 80).x, 0);
    EXPECT_EQ(nth(job, 0, 80).y, inch / 6);
}

TEST(EscpStyle, ModesMarkTheCharactersPrintedWhileOn) {
    using namespace escp;
    struct Case {
        const char* name;
        std::string on, off;
        uint16_t style;
    } cases[] = {
        {"bold", esc("E"), esc("F"), styleBold},
        {"double strike", esc("G"), esc("H"), styleDoubleStrike},
        {"italic", esc("4"), esc("5"), styleItalic},
        {"letter quality", esc("x\x01"), esc("x\x00"s), styleLetterQuality},
        {"superscript", esc("S\x00"s), esc("T"), styleSuperscript},
        {"subscript", esc("S\x01"), esc("T"), styleSubscript},
        {"master select bold", esc("!\x08"), esc("!\x00"s), styleBold},
    };
    // Each mode is switched between three letters, so a code that works too early, too late or not
    // at all shows up. The comparison is exact: a mode that set a second style bit would fail as
    // well.
    for (const Case& c : cases) {
        PrintedJob job = interpretJob("a" + c.on + "b" + c.off + "c");
        EXPECT_EQ(nth(job, 0, 0).style, 0) << c.name;
        EXPECT_EQ(nth(job, 0, 1).style, c.style) << c.name;
        EXPECT_EQ(nth(job, 0, 2).style, 0) << c.name;
    }
}

TEST(EscpStyle, DoubleHeightDoublesTheCellDownwards) {
    // The switch accepts the digit '0' as well as a binary value; here it goes on with 0x01 and
    // off with '0'.
    PrintedJob job = interpretJob("a" + esc("w\x01") + "b" + esc("w0") + "c");
    EXPECT_EQ(nth(job, 0, 0).height, inch / 6);
    EXPECT_EQ(nth(job, 0, 1).height, inch / 3);
    EXPECT_EQ(nth(job, 0, 1).y, 0);
    EXPECT_EQ(nth(job, 0, 2).height, inch / 6);
    // The last page ends with its lowest mark, so the tall b decides the height although it stands
    // in the middle of the line.
    EXPECT_EQ(job.pages[0].height, inch / 3);
}

TEST(EscpStyle, BoxCharactersStayUprightInItalics) {
    // The _cp literal holds one byte per character, so marks 1 to 3 are the three box characters.
    // As UTF-8 they would be nine bytes and nine marks.
    PrintedJob job = interpretJob(esc("4") + "a│─█"_cp.data());
    EXPECT_EQ(nth(job, 0, 0).style, escp::styleItalic);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(nth(job, 0, i).style, 0);
}

TEST(EscpStyle, UnderlineRunsUnderCharactersAndBlanks) {
    PrintedJob job = interpretJob("a" + esc("-\x01") + "b c" + esc("-0") + "d");
    const auto& rules = job.pages.at(0).rules;
    // b, the blank and c each get a rule of their own, while a and d get none. The last rule must
    // end at 864, exactly where d begins.
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].x, inch / 10);
    EXPECT_EQ(rules[2].x + rules[2].width, 4 * inch / 10);
    EXPECT_EQ(rules[0].y + rules[0].height, inch / 6);
}

TEST(EscpStyle, ResetEndsEveryMode) {
    PrintedJob job =
        interpretJob(esc("E") + esc("W\x01") + "\x0f" + esc("l\x03") + esc("A\x05") + "a" + esc("@") + "\r\nb");
    EXPECT_EQ(nth(job, 0, 1).style, 0);
    EXPECT_EQ(nth(job, 0, 1).width, inch / 10);
    EXPECT_EQ(nth(job, 0, 1).x, 0);
    // The line feed comes after the reset and moves the default 360 units. Had ESC A 5 survived, b
    // would be at 150. The mark is still on page 0, so a reset does not eject the sheet.
    EXPECT_EQ(nth(job, 0, 1).y, inch / 6);
}

// A mark carries the code after substitution, not the byte sent: the first '@' becomes 0x15, while
// the last, sent after ESC R 0, is '@' again. Letters outside the replaced positions, such as a,
// pass unchanged.
TEST(EscpCharacters, NationalSetsAndPrintableControlCodes) {
    PrintedJob german = interpretJob(esc("R\x02") + "@[\\]{|}~a" + esc("R\x00"s) + "@");
    // clang-format off
    const std::string expected = "\x15\x8e\x99\x9a\x84\x94\x81\xe1" "a@";
    // clang-format on
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(nth(german, 0, i).code, static_cast<uint8_t>(expected[i])) << i;

    PrintedJob controls = interpretJob(esc("I\x01") + "\x01\x03\r\n" + esc("I\x00"s) + "\x01");
    // CR and LF keep their function while ESC I 1 makes other control codes printable; otherwise
    // there would be four marks here.
    ASSERT_EQ(controls.pages.at(0).text.size(), 2u);
    EXPECT_EQ(nth(controls, 0, 0).code, 1);
    EXPECT_EQ(nth(controls, 0, 1).code, 3);
    EXPECT_EQ(controls.unknownCodes, 1);  // the last SOH is no character any more
}

TEST(EscpCharacters, DeselectedPrinterIgnoresAllButSelect) {
    // clang-format off
    PrintedJob job = interpretJob("a\x13" "bc\x1b@\x11" "d");
    // clang-format on
    ASSERT_EQ(job.pages.at(0).text.size(), 2u);
    EXPECT_EQ(nth(job, 0, 1).code, 'd');
    // Bytes skipped while deselected do not move the carriage, so d stands directly after a.
    EXPECT_EQ(nth(job, 0, 1).x, inch / 10);
}

TEST(EscpGraphics, EachDensityHasItsColumnPitch) {
    struct Case {
        const char* name;
        std::string code;
        int pitch;
    } cases[] = {
        {"ESC K", esc("K"), inch / 60},        {"ESC L", esc("L"), inch / 120},
        {"ESC Y", esc("Y"), inch / 120},       {"ESC Z", esc("Z"), inch / 240},
        {"ESC * 0", esc("*\x00"s), inch / 60}, {"ESC * 1", esc("*\x01"), inch / 120},
        {"ESC * 3", esc("*\x03"), inch / 240}, {"ESC * 4", esc("*\x04"), inch / 80},
        {"ESC * 5", esc("*\x05"), inch / 72},  {"ESC * 6", esc("*\x06"), inch / 90},
        {"ESC * 7", esc("*\x07"), inch / 144},
    };
    for (const Case& c : cases) {
        // The count of columns comes low byte first, so 03 00 means three. The length is passed to
        // std::string because the literal holds a NUL that would end it.
        PrintedJob job = interpretJob(c.code + std::string("\x03\x00\xff\x80\x01", 5) + "A");
        ASSERT_EQ(job.pages.size(), 1u) << c.name;
        const auto& g = job.pages[0].graphics.at(0);
        EXPECT_EQ(g.pitch, c.pitch) << c.name;
        EXPECT_EQ(g.needles, 8) << c.name;
        EXPECT_EQ(g.columns, (std::vector<uint16_t>{0xff, 0x80, 0x01})) << c.name;
        // At ESC Z the three columns take 3 * 9 = 27 units, so the A starts at 27 and is not moved
        // to the next character column.
        EXPECT_EQ(nth(job, 0, 0).x, 3 * c.pitch) << c.name;  // text goes on after the columns
        EXPECT_EQ(job.unknownCodes + job.truncatedCodes, 0) << c.name;
    }
}

// The needles are 1/72 inch apart, so eight of them cover 240 units, just what ESC A 8 feeds. Any
// other spacing would leave a gap or an overlap between the rows.
TEST(EscpGraphics, EightDotRowsAtEightSeventySecondsJoin) {
    std::string row = esc("L") + std::string("\x02\x00\xff\xff", 4) + "\r\n";
    PrintedJob job = interpretJob(esc("A\x08") + row + row);
    const auto& g = job.pages.at(0).graphics;
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[1].y, g[0].y + 8 * inch / 72);  // the top needle of one row right under the last
    EXPECT_EQ(g[0].dotWidth, inch / 120);
}

TEST(EscpGraphics, ReassignedDensityAndNineNeedles) {
    PrintedJob job = interpretJob(esc("?K\x03") + esc("K") + std::string("\x01\x00\x81", 3) + esc("^\x01") +
                                  std::string("\x01\x00\x80\x80", 4));
    const auto& g = job.pages.at(0).graphics;
    ASSERT_EQ(g.size(), 2u);
    // ESC ? gave K the density of ESC * 3, so its pitch is 9 units instead of the usual 36.
    EXPECT_EQ(g[0].pitch, inch / 240);
    EXPECT_EQ(g[1].pitch, inch / 120);
    EXPECT_EQ(g[1].needles, 9);
    // A nine-needle column takes two bytes, joined as nine bits with needle 1 highest: 0x80
    // shifted left by one is 0x100, and the top bit of the second byte is added as 0x001.
    EXPECT_EQ(g[1].columns.at(0), 0x101);  // needle 1 and needle 9
}

// ESC C n counts lines at the current spacing, ESC C 0 n counts inches. The lengths refused below
// are 23 inches, 133 lines (47880 units, where 22 inches are 47520) and five lines of 10 units,
// which is less than one line of text.
TEST(EscpPages, FormFeedAndFormLength) {
    // clang-format off
    PrintedJob job = interpretJob("A\x0c" "B");
    // clang-format on
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].height, 12 * inch);
    EXPECT_EQ(job.pages[1].height, inch / 6);  // the last page ends with its last mark
    EXPECT_EQ(job.pages[1].text.at(0).y, 0);

    PrintedJob lines = interpretJob(esc("C\x06") + "A\x0c" + "B");
    EXPECT_EQ(lines.pages.at(0).height, inch);
    PrintedJob inches = interpretJob(esc("C\x00\x03"s) + "A\x0c");
    // A form feed at the end of a job completes its sheet but does not begin another.
    ASSERT_EQ(inches.pages.size(), 1u);
    EXPECT_EQ(inches.pages[0].height, 3 * inch);
    // Longer than 22 inches or shorter than a line: the form stays as it was.
    for (const std::string& refused : {esc("C\x00\x17"s), esc("C\x85"), esc("3\x01") + esc("C\x05")})
        EXPECT_EQ(interpretJob(refused + "A\x0c").pages.at(0).height, 12 * inch) << testing::PrintToString(refused);
    EXPECT_EQ(interpretJob("\x0c\x0c").pages.size(), 2u);  // blank sheets come out blank
    // Line feeds alone make no page; it takes a mark or a form feed.
    EXPECT_TRUE(interpretJob(esc("@") + "\r\n\r\n").pages.empty());
}

TEST(EscpPages, TextRunsOnOntoTheNextSheet) {
    std::string job;
    for (int i = 0; i < 73; ++i) job += "X\r\n";
    PrintedJob printed = interpretJob(job);
    // Twelve inches hold 72 lines of 360 units, so the 73rd X opens the second sheet at its top.
    ASSERT_EQ(printed.pages.size(), 2u);
    EXPECT_EQ(printed.pages[0].text.size(), 72u);
    EXPECT_EQ(printed.pages[0].height, 12 * inch);
    ASSERT_EQ(printed.pages[1].text.size(), 1u);
    EXPECT_EQ(printed.pages[1].text[0].y, 0);
}

TEST(EscpPages, MarksAcrossThePerforationPrintOnBothSheets) {
    PrintedJob job = interpretJob(esc("C\x00\x01"s) + esc("3\xd0") + "A\r\nB");
    ASSERT_EQ(job.pages.size(), 2u);
    // B starts 208/216 inch down a one-inch form: its upper part is on the first sheet, its
    // lower part on the next.
    EXPECT_EQ(job.pages[0].text.size(), 2u);
    ASSERT_EQ(job.pages[1].text.size(), 1u);
    // B is at 2080 and 360 high, so it reaches 280 units into the next sheet. Its copy there has y
    // = -80: a mark may begin above its page, and code that draws pages has to allow for that.
    EXPECT_EQ(job.pages[1].text[0].y, 2080 - inch);
    EXPECT_EQ(job.pages[1].height, 2080 - inch + inch / 6);
}

TEST(EscpPages, SkipOverPerforation) {
    std::string job = esc("C\x0c") + esc("N\x02");  // 12 lines, the last 2 skipped
    for (int i = 0; i < 11; ++i) job += "X\r\n";
    PrintedJob printed = interpretJob(job);
    ASSERT_EQ(printed.pages.size(), 2u);
    // The tenth line feed would reach the two skipped lines, so the paper moves on to the next
    // form and the eleventh X lands at its top.
    EXPECT_EQ(printed.pages[0].text.size(), 10u);
    EXPECT_EQ(printed.pages[1].text.at(0).y, 0);
}

TEST(EscpFaults, UnknownCodesAreCountedAndSkipped) {
    // clang-format off
    PrintedJob job = interpretJob("a\x1b~b\x01" "c" + esc("(Q\x02\x00zz"s) + "d");
    // clang-format on
    ASSERT_EQ(job.pages.at(0).text.size(), 4u);
    EXPECT_EQ(nth(job, 0, 3).code, 'd');
    // The three are ESC ~, the lone 0x01 and ESC ( Q. The last one states its own length, 02 00,
    // so its two z's are skipped with it and leave no marks.
    EXPECT_EQ(job.unknownCodes, 3);
    EXPECT_EQ(job.truncatedCodes, 0);
}

TEST(EscpFaults, TruncatedCodesEndTheJobQuietly) {
    // The cuts fall at different stages: right after ESC, before or between parameters, inside
    // graphics data, in a tab list without its closing NUL, and inside data whose length was
    // announced.
    const std::string cut[] = {
        esc(""),
        esc("A"),
        esc("C\x00"s),
        esc("L\x05"),
        esc("L\x05\x00\xff\xff"s),
        esc("*"),
        esc("*\x01\x10"),
        esc("D\x01\x02"),
        esc("$\x01"),
        esc("&\x00\x41\x42xx"s),
        esc("(C\x10\x00"s),
    };
    for (const std::string& tail : cut) {
        PrintedJob job = interpretJob("ok" + tail);
        // Only the code at the very end can be cut short, so the count is exactly one however many
        // bytes are wanting.
        EXPECT_EQ(job.truncatedCodes, 1) << testing::PrintToString(tail);
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_GE(job.pages[0].text.size(), 2u);
    }
}

TEST(EscpFaults, PartOfATruncatedGraphicsLineStillPrints) {
    PrintedJob job = interpretJob(esc("L") + std::string("\x05\x00\xff\xff", 4));
    EXPECT_EQ(job.truncatedCodes, 1);
    // Five columns were announced and two arrived; those two are kept, and the job still counts as
    // truncated.
    EXPECT_EQ(job.pages.at(0).graphics.at(0).columns.size(), 2u);
}

}  // namespace

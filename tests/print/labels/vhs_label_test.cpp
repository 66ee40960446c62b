/*
 * Prints the long label and the VHS label in styles 0 to 4 and compares the bytes sent with
 * expected jobs. The expected jobs share their frame, time and foot lines, so a change to one
 * piece affects several cases. Styles either wrap commands around a common body or need a body of
 * their own with commands inside the lines. The fixture's clock supplies the date in the VHS foot,
 * and restart() empties the captured output between cases.
 */
#include "print/labels/vhs_label.h"

#include <gtest/gtest.h>

#include "print/labels/label_bytes.h"

namespace {

using namespace labeltest;

// Style 2 sends these inside its first line and after its last blank line, so its cases need no
// commands around them.
const std::string mixOpening = join({slowPrintOn, unidirectionalOn, condensedOff, italicOn, letterQualityOn});
const std::string mixClosing = join({condensedOn, italicOff, letterQualityOff, slowPrintOff, bidirectionalOn});

// Both labels of: title1 "Es war einmal in Amerika, Teil" (30 characters), runtime1
// "229 Min", ageRating1 "FSK 16"; title2 "Heimat", runtime2 "92 Min", ageRating2 "FSK 12".
const std::string title1 = "Es war einmal in Amerika, Teil";
const std::string title2 = "                        Heimat";  // right-aligned in 30
const std::string longTop = "╓────────────────────────────────────────────────────────╖"_cp;
const std::string longBottom = line({"╙────────────────────────────────────────────────────────╜"_cp});
// Between the bars a row has 56 columns: 30 for the title, 12 for the runtime, 13 for the rating
// and one blank. Runtime and rating are right-aligned, so "92 Min" gets one more blank than "229
// Min".
const std::string basicLong = join({
    line({slowPrintOn, unidirectionalOn, longTop}),
    line({"║Es war einmal in Amerika, Teil     229 Min       FSK 16 ║"_cp}),
    line({"║                        Heimat      92 Min       FSK 12 ║"_cp}),
    longBottom,
    "\r\n\r\n",
    slowPrintOff,
    bidirectionalOn,
});
// Letter quality goes off before the title and comes back only after the rating, so runtime and
// rating print without it too. Bold covers just the title with its padding.
const std::string mixLong = join({
    line({mixOpening, longTop}),
    line({"║"_cp, letterQualityOff, boldOn, title1, boldOff, "     229 Min       FSK 16", letterQualityOn, " ║"_cp}),
    line({"║"_cp, letterQualityOff, boldOn, title2, boldOff, "      92 Min       FSK 12", letterQualityOn, " ║"_cp}),
    longBottom,
    "\r\n\r\n",
    mixClosing,
});

// The VHS label: the 30-character title is one too wide for its 29 columns and pushes the
// frame one column right.
const std::string vhsTop = "╒═══════════════════╤══════════╕"_cp;
const std::string vhsBody = join({
    line({"├───────────────────┴──────────┤"_cp}),
});
const std::string times1 = line({"│       229 Min         FSK 16 │"_cp});
const std::string times2 = line({"│        92 Min         FSK 12 │"_cp});
const std::string rule = line({"├──────────────────────────────┤"_cp});
// The date is the one set on the fixture's clock, with day and month padded to two columns.
// Without that clock this line would not stay the same from day to day.
const std::string vhsFoot = join({
    rule,
    line({"│        Datum:  7. 7.1993     │"_cp}),
    line({"╘══════════════════════════════╛"_cp}),
    "\r\n",
});
// Expanded characters are two columns wide: the nine in "   VHS   " take 18, and the blank after
// expandedOff makes the 19 columns of the left box.
const std::string basicVhs = join({
    line({slowPrintOn, unidirectionalOn, vhsTop}),
    line({"│"_cp, expandedOn, "   VHS   ", expandedOff, " │  ZAK 7.0 │"_cp}),
    line({"│"_cp, expandedOn, "  VIDEO  ", expandedOff, " │    VHS   │"_cp}),
    vhsBody,
    line({"│Es war einmal in Amerika, Teil │"_cp}),
    times1,
    rule,
    line({"│                       Heimat │"_cp}),
    times2,
    vhsFoot,
    slowPrintOff,
    bidirectionalOn,
});
// Bold encloses expanded print in the heading, so expanded goes off first. Unlike the long label,
// the title rows leave letter quality on.
const std::string mixVhs = join({
    line({mixOpening, vhsTop}),
    line({"│"_cp, boldOn, expandedOn, "   VHS   ", expandedOff, boldOff, " │  ZAK 7.0 │"_cp}),
    line({"│"_cp, boldOn, expandedOn, "  VIDEO  ", expandedOff, boldOff, " │    VHS   │"_cp}),
    vhsBody,
    line({"│"_cp, boldOn, title1, boldOff, " │"_cp}),
    times1,
    rule,
    line({"│"_cp, boldOn, "                       Heimat", boldOff, " │"_cp}),
    times2,
    vhsFoot,
    mixClosing,
});
// Style 4 has its own body: the heading is spaced out to 19 ordinary characters instead of using
// expanded print. Condensed print starts after the slow and unidirectional commands, and ends
// before they are undone.
const std::string smallVhs = join({
    line({slowPrintOn, unidirectionalOn, condensedOn, vhsTop}),
    line({"│       V H S       │  ZAK 7.0 │"_cp}),
    line({"│     V I D E O     │    VHS   │"_cp}),
    vhsBody,
    line({"│Es war einmal in Amerika, Teil │"_cp}),
    times1,
    rule,
    line({"│                       Heimat │"_cp}),
    times2,
    vhsFoot,
    condensedOff,
    slowPrintOff,
    bidirectionalOn,
});

class VideoLabel : public LabelTest {
protected:
    // The second title goes in without padding, so the blanks in the expected rows have to come
    // from the printing code.
    void SetUp() override {
        LabelTest::SetUp();
        label.title1 = title1;
        label.runtime1 = "229 Min";
        label.ageRating1 = "FSK 16";
        label.title2 = "Heimat";
        label.runtime2 = "92 Min";
        label.ageRating2 = "FSK 12";
    }
    records::VhsLabelData label;
};

TEST_F(VideoLabel, EveryStylePrintsOneLabelInItsCommands) {
    struct Case {
        bool longLabel;
        records::Choice styleSize;
        std::string expected;
    };
    // Styles 0, 1 and 3 wrap the same body in different commands. Style 4 does so for the long
    // label only, where condensedOn comes before the body's own opening commands.
    const Case cases[] = {
        {true, 0, condensedOff + letterQualityOn + basicLong + letterQualityOff + condensedOn},
        {true, 1, condensedOff + boldOn + basicLong + boldOff + condensedOn},
        {true, 2, mixLong},
        {true, 3, condensedOff + basicLong + condensedOn},
        {true, 4, condensedOn + basicLong + condensedOff},
        {false, 0, condensedOff + letterQualityOn + basicVhs + letterQualityOff + condensedOn},
        {false, 1, condensedOff + boldOn + basicVhs + boldOff + condensedOn},
        {false, 2, mixVhs},
        {false, 3, condensedOff + basicVhs + condensedOn},
        {false, 4, smallVhs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.longLabel ? "long " : "VHS ") + std::to_string(c.styleSize));
        restart();
        label.styleSize = c.styleSize;
        EXPECT_TRUE(c.longLabel ? labels::printLongVhsLabel(job, label) : labels::printVhsLabel(job, label));
        EXPECT_EQ(printed(), c.expected);
    }
}

// 5 is the first value past the last style. Both functions report false and send nothing, not even
// the opening commands.
TEST_F(VideoLabel, StyleOutOfRangePrintsNothing) {
    label.styleSize = 5;
    EXPECT_FALSE(labels::printLongVhsLabel(job, label));
    EXPECT_FALSE(labels::printVhsLabel(job, label));
    EXPECT_EQ(printed(), "");
}

}  // namespace

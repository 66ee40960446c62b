/*
 * Prints school labels through the captured port and compares the bytes sent, commands included,
 * with expected text put together from frame pieces. The fixture fills one label, and the tests
 * then change its style or its name. Each case calls restart() before printing, because printed()
 * returns everything sent since the job's file was created.
 */
#include "print/labels/school_label.h"

#include <gtest/gtest.h>

#include "print/labels/label_bytes.h"

namespace {

using namespace labeltest;

// Name "Max Mustermann", subject "Mathematik", school "Gymnasium Musterstadt", class "7b".
const std::string top = "┌───────────────────────────────────────┐"_cp;
const std::string frameTop = line({"│ ╔═══════════════════════════════════╗ │"_cp});
const std::string rule = line({"│ ║ ───────────────────────────────── ║ │"_cp});
const std::string bottom = join({
    line({"│ ╚═══════════════════════════════════╝ │"_cp}),
    line({"└───────────────────────────────────────┘"_cp}),
    "\r\n",
});
// One copy for styles 0 and 1. Values are right-aligned in 23 columns, so "7b" follows 21 blanks,
// and three more blanks come before the frame.
const std::string basic = join({
    line({slowPrintOn, unidirectionalOn, top}),
    frameTop,
    line({"│ ║ NAMEN :          Max Mustermann   ║ │"_cp}),
    rule,
    line({"│ ║ FACH  :              Mathematik   ║ │"_cp}),
    line({"│ ║ SCHULE:   Gymnasium Musterstadt   ║ │"_cp}),
    rule,
    line({"│ ║ KLASSE:                      7b   ║ │"_cp}),
    bottom,
    slowPrintOff,
    bidirectionalOn,
});
// Does no padding itself, so field23 has to arrive with exactly 23 characters or the closing frame
// moves.
std::string mixField(const std::string& caption, const std::string& field23) {
    return line({caption, condensedOff, boldOn, field23, boldOff, letterQualityOn, "   ║ │"_cp});
}
// One copy in style 2. The mode commands stand inside the copy, before the frame and after the
// blank line, so a second copy sends them again.
const std::string mix = join({
    line({slowPrintOn, unidirectionalOn, condensedOff, italicOn, letterQualityOn, top}),
    frameTop,
    mixField("│ ║ NAMEN : "_cp, "         Max Mustermann"),
    rule,
    mixField("│ ║ FACH  : "_cp, "             Mathematik"),
    mixField("│ ║ SCHULE: "_cp, "  Gymnasium Musterstadt"),
    rule,
    mixField("│ ║ KLASSE: "_cp, "                     7b"),
    bottom,
    condensedOn,
    italicOff,
    letterQualityOff,
    slowPrintOff,
    bidirectionalOn,
});

class SchoolLabel : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        label.name = "Max Mustermann";
        label.subject = "Mathematik";
        label.school = "Gymnasium Musterstadt";
        label.schoolClass = "7b";
    }
    records::SchoolLabelData label;
};

TEST_F(SchoolLabel, EveryStyleAroundTwoCopies) {
    struct Case {
        records::Choice styleSize;
        std::string expected;
    };
    // Styles 0 and 1 send their font commands once around both copies, while style 2 repeats its
    // own in each copy.
    const Case cases[] = {
        {0, condensedOff + letterQualityOn + times(2, basic) + letterQualityOff + condensedOn},
        {1, condensedOn + times(2, basic) + condensedOff},
        {2, times(2, mix)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.styleSize);
        restart();
        label.styleSize = c.styleSize;
        // Declared inside the loop so that each case starts from 2, whatever the last call left in
        // its count.
        double copies = 2;
        EXPECT_EQ(labels::printSchoolLabel(job, label, copies), 2);
        EXPECT_EQ(printed(), c.expected);
    }
}

// Values are not cut. With 25 characters in the 23-column field, the closing frame stands two
// columns further right.
TEST_F(SchoolLabel, TwentyThreeCharactersKeepTheFrameTwentyFivePushItTwoColumns) {
    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"Maximilian Mustermann-A", "│ ║ NAMEN : Maximilian Mustermann-A   ║ │"_cp},
        {"Maximilian Mustermann-Abc", "│ ║ NAMEN : Maximilian Mustermann-Abc   ║ │"_cp},
    };
    // Style 1 puts no commands inside the name line, so it can be searched for as plain text.
    label.styleSize = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        label.name = c.name;
        double copies = 1;
        labels::printSchoolLabel(job, label, copies);
        // The searched line includes its CR LF, so extra characters after the frame would also
        // fail the test.
        EXPECT_EQ(occurrences(printed(), line({c.expected})), 1u);
    }
}

}  // namespace

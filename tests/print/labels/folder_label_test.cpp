/*
 * Prints the label for a folder and compares its bytes with layouts built from shared rows. head()
 * gives the banner, title and date, body() the nine user lines with their spacing, and the styles
 * add their commands around or inside these. The small style shares the head and the credits but
 * sets the nine lines closer together. Every label ends its page with one form feed.
 */
#include "print/labels/folder_label.h"

#include <gtest/gtest.h>

#include "print/labels/label_bytes.h"

namespace {

using namespace labeltest;

// The record: line1 "Steuern 1993", line2 "Belege", line9 "Ablage bis 2003", the other
// six lines empty.
const std::string top = "╔═════════════════════╗"_cp;
const std::string banner = join({
    line({"║ ▒▒▒▒▒▄  ▒▒▒▄  ▒▄ ▒▄ ║"_cp}),
    line({"║  ▀▀▒▒█ ▒▄▀▀▒▄ ▒█▒▒█ ║"_cp}),
    line({"║   ▒▒█▀ ▒▒▒▒▒█ ▒▒▒█▀ ║"_cp}),
    line({"║  ▒▒█▀  ▒█▀▀▒█ ▒█▒▒▄ ║"_cp}),
    line({"║ ▒▒▒▒▒▄ ▒█  ▒█ ▒█ ▒█ ║"_cp}),
    line({"║  ▀▀▀▀▀  ▀   ▀  ▀  ▀ ║"_cp}),
});
const std::string doubleRule = line({"╠═════════════════════╣"_cp});
const std::string thinRule = line({"╟─────────────────────╢"_cp});
const std::string blank = line({"║                     ║"_cp});
const std::string credits = join({
    line({"║    Erstellt mit     ║"_cp}),
    line({"║   ZAK Version 7.0   ║"_cp}),
    line({"╚═════════════════════╝"_cp}),
});
// Ten characters, printed at double width like the title, so they take up the 20 columns of a
// normal field.
const std::string date = " 7. 7.1993";

// The user's lines as printed: right-aligned in 20, an empty one as 20 blanks.
struct Fields {
    std::string on, off;
    // Bold ends before the blank and the frame character, so the frame stays plain. field20 must
    // be 20 characters: 1 + 20 + 2 gives the 23 columns of the top border.
    std::string operator()(const std::string& field20) const { return line({"║"_cp, on, field20, off, " ║"_cp}); }
};
const std::string steuern = "        Steuern 1993", belege = "              Belege", empty = "                    ",
                  ablage = "     Ablage bis 2003";

std::string head(const std::string& opening, const std::string& on, const std::string& off) {
    return join({
        line({opening, top}),
        banner,
        doubleRule,
        line({"║"_cp, on, expandedOn, "  ORDNER  ", expandedOff, off, " ║"_cp}),
        doubleRule,
        line({"║"_cp, on, expandedOn, date, expandedOff, off, " ║"_cp}),
        doubleRule,
        blank,
    });
}
// Nine fields in groups of two, two, two, two and one. Together with the last line of head() this
// makes 17 blank rows, the number the test of empty lines relies on.
std::string body(const Fields& f) {
    return join({
        f(steuern), blank,     f(belege), blank, thinRule,   blank, f(empty), blank, f(empty), blank, thinRule, blank,
        f(empty),   blank,     f(empty),  blank, thinRule,   blank, f(empty), blank, f(empty), blank, thinRule, blank,
        blank,      f(ablage), blank,     blank, doubleRule, blank, credits,
    });
}

// Must stand above basic and small: constants at this level are set up in the order they are
// written, and both use it.
const Fields plain{"", ""};
const std::string basic = join({
    head(slowPrintOn + unidirectionalOn, "", ""),
    body(plain),
    slowPrintOff,
    bidirectionalOn,
    formFeed,
});
// Bold is switched on and off around each field, so no boldOff is needed among the closing
// commands.
const std::string mix = join({
    head(join({slowPrintOn, unidirectionalOn, condensedOff, italicOn, letterQualityOn}), boldOn, boldOff),
    body(Fields{boldOn, boldOff}),
    condensedOn,
    italicOff,
    letterQualityOff,
    slowPrintOff,
    bidirectionalOn,
    formFeed,
});
// The nine fields stand in three groups of three, with a blank row after a rule but none between
// fields. Condensed print is switched off after the form feed, as the very last command.
const std::string small = join({
    head(condensedOn + slowPrintOn + unidirectionalOn, "", ""),
    plain(steuern),
    plain(belege),
    plain(empty),
    thinRule,
    blank,
    plain(empty),
    plain(empty),
    plain(empty),
    thinRule,
    blank,
    plain(empty),
    plain(empty),
    plain(ablage),
    thinRule,
    credits,
    slowPrintOff,
    bidirectionalOn,
    formFeed,
    condensedOff,
});

class FolderLabel : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        label.line1 = "Steuern 1993";
        label.line2 = "Belege";
        label.line9 = "Ablage bis 2003";
    }
    records::FolderLabelData label;
};

TEST_F(FolderLabel, EveryStylePrintsOneLabelEndingWithAFormFeed) {
    struct Case {
        records::Choice styleSize;
        std::string expected;
    };
    // Styles 0, 1 and 3 put their commands around the same basic label, so their switching off
    // follows the form feed. Styles 2 and 4 have their commands in the layout itself.
    const Case cases[] = {
        {0, condensedOff + letterQualityOn + basic + letterQualityOff + condensedOn},
        {1, condensedOff + boldOn + basic + boldOff + condensedOn},
        {2, mix},
        {3, condensedOn + basic + condensedOff},
        {4, small},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.styleSize);
        restart();
        label.styleSize = c.styleSize;
        EXPECT_TRUE(labels::printFolderLabel(job, label));
        EXPECT_EQ(printed(), c.expected);
        EXPECT_EQ(occurrences(printed(), formFeed), 1u);
    }
}

TEST_F(FolderLabel, EmptyLinesPrintAsTwentyBlanksInsideTheFrame) {
    // Clears the texts set by SetUp, so all nine fields are empty.
    label = records::FolderLabelData{};
    label.styleSize = 3;
    ASSERT_TRUE(labels::printFolderLabel(job, label));
    // The 17 blank lines of the layout and the nine empty fields look alike.
    EXPECT_EQ(occurrences(printed(), blank), 17u + 9u);
    // This is how a field would look if an empty text were printed without its 20 blanks.
    EXPECT_EQ(occurrences(printed(), line({"║ ║"_cp})), 0u);
}

TEST_F(FolderLabel, StyleOutOfRangePrintsNothing) {
    label.styleSize = 5;
    EXPECT_FALSE(labels::printFolderLabel(job, label));
    EXPECT_EQ(printed(), "");
}

}  // namespace

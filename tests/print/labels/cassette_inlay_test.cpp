/*
 * Checks the bytes of the two cassette inlays, each a frame of box characters with right-aligned
 * fields. The expected output is built once, at start-up, from shared frame pieces: a plain
 * version and a mixed one for each inlay. The styles other than the mixed one wrap the plain
 * version in commands sent once per job, while the mixed one carries its commands inside every
 * copy. The constants are initialised from top to bottom, so a piece has to stand above the
 * strings that use it.
 */
#include "print/labels/cassette_inlay.h"

#include <gtest/gtest.h>

#include "print/labels/label_bytes.h"

namespace {

using namespace labeltest;

// Sent at the start of every mixed copy. Printing in one direction keeps the upright strokes of
// the frame in line from row to row.
const std::string mixOpening = join({slowPrintOn, unidirectionalOn, condensedOff, italicOn, doubleStrikeOn});
const std::string mixClosing = join({condensedOn, italicOff, boldOff, doubleStrikeOff, slowPrintOff, bidirectionalOn});

// Inlay 1 of artist "Pink Floyd", title "The Wall", genre "Rock", number "C-17".
const std::string inlay1Top = "┌──────────────────────────────────┐"_cp;
// Shared by both versions of inlay 1. The third line ends with a blank after the frame, which is
// part of the expected bytes.
const std::string inlay1Sides = join({
    line({"├─────┬──────────────────────┬─────┤"_cp}),
    line({"│Seite│    Freies  Feld      │Seite│"_cp}),
    line({"│     │    ausschneiden      │     │ "_cp}),
    line({"├─────┴──────────────────────┴─────┤"_cp}),
});
const std::string inlay1Bottom = line({"└──────────────────────────────────┘"_cp}) + "\r\n";
// The opening commands share a line with the top of the frame, which is why inlay1Top has no line
// end of its own. A plain row is 1 + 8 for the caption + 25 for the field + 2 = 36 characters, as
// wide as the frame.
const std::string basic1 = join({
    line({slowPrintOn, unidirectionalOn, inlay1Top}),
    line({"│ Interp:               Pink Floyd │"_cp}),
    line({"│ Titel :                 The Wall │"_cp}),
    inlay1Sides,
    line({"│ Zuord :                     Rock │"_cp}),
    line({"│ Nummer:                     C-17 │"_cp}),
    inlay1Bottom,
    slowPrintOff,
    bidirectionalOn,
});
// The caption has 12 characters but is condensed, so it takes about 7 normal columns: 1 + 7 + 25 +
// 3 is again 36. Here the field has to arrive already padded to 25.
std::string mixField1(const std::string& caption, const std::string& field) {
    return line({"│"_cp, condensedOn, caption, condensedOff, boldOn, field, boldOff, "  │"_cp});
}
const std::string mix1 = join({
    line({mixOpening, inlay1Top}),
    mixField1(" Interpret: ", "               Pink Floyd"),
    mixField1(" Titel    : ", "                 The Wall"),
    inlay1Sides,
    mixField1(" Zuord    : ", "                     Rock"),
    mixField1(" Nummer   : ", "                     C-17"),
    inlay1Bottom,
    mixClosing,
});

// Inlay 2 of title "Abbey Road", artists "The Beatles", genre "Pop", number "C-18",
// remarks "Remastered".
const std::string inlay2Top = "┌───────────────────────────────────────┐"_cp;
// Inside the double frame are 35 columns, and the row is 3 + 35 + 3 = 41 characters wide.
const std::string frameTop2 = line({"│ ╔═══════════════════════════════════╗ │"_cp});
const std::string empty2 = line({"│ ║                                   ║ │"_cp});
const std::string split2 = line({"│ ╠═══════════════════════════════════╣ │"_cp});
const std::string bottom2 = join({
    line({"│ ╚═══════════════════════════════════╝ │"_cp}),
    line({"└───────────────────────────────────────┘"_cp}),
    "\r\n",
});
// The field must come padded to 30 characters; with the 5 blanks after it that fills the 35
// columns. The commands take no room on paper, so they don't count.
std::string field2(const std::string& on, const std::string& field, const std::string& off) {
    return line({"│ ║"_cp, on, field, off, "     ║ │"_cp});
}
const std::string artists = "                   The Beatles", title = "                    Abbey Road",
                  genre = "                           Pop", number = "                          C-18",
                  remarks = "                    Remastered";
// The artists appear twice, once in the upper part and once under the number between the two
// dividing lines.
const std::string basic2 = join({
    line({slowPrintOn, unidirectionalOn, inlay2Top}),
    frameTop2,
    empty2,
    empty2,
    empty2,
    field2("", artists, ""),
    empty2,
    field2("", title, ""),
    empty2,
    empty2,
    empty2,
    field2("", genre, ""),
    empty2,
    empty2,
    empty2,
    split2,
    field2("", number, ""),
    field2("", artists, ""),
    split2,
    empty2,
    field2("", remarks, ""),
    bottom2,
    slowPrintOff,
    bidirectionalOn,
});
// The same rows as basic2 with commands around the fields: bold for artists and title, bold
// subscript for the genre, letter quality for the number and none for the remarks.
const std::string mix2 = join({
    line({mixOpening, inlay2Top}),
    frameTop2,
    empty2,
    empty2,
    empty2,
    field2(boldOn, artists, boldOff),
    empty2,
    field2(boldOn, title, boldOff),
    empty2,
    empty2,
    empty2,
    field2(boldOn + subscriptOn, genre, boldOff + subscriptOff),
    empty2,
    empty2,
    empty2,
    split2,
    field2(letterQualityOn, number, letterQualityOff),
    field2(boldOn, artists, boldOff),
    split2,
    empty2,
    field2("", remarks, ""),
    bottom2,
    mixClosing,
});

class CassetteInlay : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        inlay1.artist = "Pink Floyd";
        inlay1.title = "The Wall";
        inlay1.genre = "Rock";
        inlay1.number = "C-17";
        inlay2.title = "Abbey Road";
        inlay2.artists = "The Beatles";
        inlay2.genre = "Pop";
        inlay2.number = "C-18";
        inlay2.remarks = "Remastered";
    }
    records::CassetteInlay1Data inlay1;
    records::CassetteInlay2Data inlay2;
};

TEST_F(CassetteInlay, EveryStyleWrapsTwoCopiesInItsCommandsOnce) {
    struct Style {
        records::Choice styleSize;
        std::string before, after;
        bool mix;
    };
    // Style 2 has empty before and after strings because mix1 and mix2 hold their commands
    // themselves. The others share basic1 and basic2, which still switch slow and one-way printing
    // on and off in every copy.
    const Style styles[] = {
        {0, condensedOff + letterQualityOn, letterQualityOff + condensedOn, false},
        {1, condensedOff + boldOn, boldOff + condensedOn, false},
        {2, "", "", true},
        {3, condensedOff, condensedOn, false},
        {4, condensedOff + italicOn, italicOff + condensedOn, false},
    };
    for (const Style& s : styles) {
        SCOPED_TRACE(s.styleSize);
        restart();
        inlay1.styleSize = s.styleSize;
        double copies = 2;
        EXPECT_EQ(labels::printCassetteInlay1(job, inlay1, copies), 2);
        EXPECT_EQ(copies, 0);
        EXPECT_EQ(printed(), s.before + times(2, s.mix ? mix1 : basic1) + s.after);

        restart();
        inlay2.styleSize = s.styleSize;
        // The first inlay has counted the variable down to zero, so it is set again for the
        // second.
        copies = 2;
        EXPECT_EQ(labels::printCassetteInlay2(job, inlay2, copies), 2);
        EXPECT_EQ(printed(), s.before + times(2, s.mix ? mix2 : basic2) + s.after);
    }
}

TEST_F(CassetteInlay, FullFieldFillsItsColumnAndAStyleOutOfRangePrintsNothing) {
    inlay1.styleSize = 3;
    // With 25 letters no padding is left, and the field touches the caption's colon on one side
    // and the blank before the frame on the other.
    inlay1.artist = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25: fills the column exactly
    double copies = 1;
    labels::printCassetteInlay1(job, inlay1, copies);
    EXPECT_EQ(occurrences(printed(), line({"│ Interp:ABCDEFGHIJKLMNOPQRSTUVWXY │"_cp})), 1u);

    restart();
    inlay1.styleSize = 5;
    copies = 3;
    EXPECT_EQ(labels::printCassetteInlay1(job, inlay1, copies), 0);
    // The count is cleared even though no copy was printed, so zero here doesn't mean success; the
    // return value does tell the two apart.
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(printed(), "");
}

}  // namespace

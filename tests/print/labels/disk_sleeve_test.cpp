/*
 * Prints the cut-out paper sleeve for a disk and compares the whole page with one built by
 * sleeve(). The page text is the same for all styles; a SleeveStyle supplies the commands to put
 * between its pieces and says whether the back flap has pictures. So a change to the layout is
 * made once in sleeve(), and a change to a style in the table of the test. Each page must end with
 * a form feed and hold exactly 54 line ends.
 */
#include "print/labels/disk_sleeve.h"

#include <gtest/gtest.h>

#include <vector>

#include "print/labels/label_bytes.h"

namespace {

using namespace labeltest;
using printertest::cp437;

// A line with commands placed in it: the text pieces and the commands between them.
using Pieces = std::vector<std::string>;

// Empty strings mean that a style sends no command at that place. The table in the test fills the
// members by position, so their order here must match it.
struct SleeveStyle {
    std::string opening;
    std::string fieldOn, fieldOff;  // around the four values of the front panel
    std::string hintOn, hintOff;    // around the texts of the handling hints
    bool pictures;                  // the back flap's ZAK, DISC and COMPUTER
    std::string closing;
};

// The sleeve of disk "17", kind "5,25 DD", software "Textverarbeitung", remarks
// "Sicherungskopie".
std::string sleeve(const SleeveStyle& s) {
    // The off command comes before the text and the on command after it, the reverse of field. The
    // picture and frame stay bold, and just the hint text between them is printed without bold.
    auto hint = [&](const char* picture, const char* text) {
        return line({cp437(picture), s.hintOff, cp437(text), s.hintOn, " █      │"_cp});
    };
    // The value must come already padded, to 12 columns for number and kind and to 25 for software
    // and remarks. The commands enclose the padding too, but not the frame.
    auto field = [&](const char* caption, const char* value, const char* end) {
        return line({cp437(caption), s.fieldOn, value, s.fieldOff, cp437(end)});
    };
    // A picture must be 54 columns wide, the inside of the flap. Without pictures 54 blanks take
    // its place, so the frame and the number of lines stay the same. The letter appears on both
    // side strips; from top to bottom the letters read KLEBE KANTE.
    auto flap = [&](const char* letter, const char* picture) {
        return line(
            {"│ "_cp, letter, " │█"_cp, cp437(s.pictures ? picture : std::string(54, ' ')), "█│ "_cp, letter, " │"_cp});
    };
    const std::string panelBlank = line({"    │                                                        │"_cp});
    const std::string boxTop = line({"    │      █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█      │"_cp});
    const std::string boxRule = line({"    │      █ ──────────────────────────────────────── █      │"_cp});
    // Has to outlive the flap calls below, which take a pointer to its characters.
    const std::string none = std::string(54, ' ');
    return join({
        line({s.opening, "      Disketten - Hülle ausschneiden und zusammen kleben !!! "_cp}),
        "\r\n",
        line({"    ┌────────────────────────────────────────────────────────┐"_cp}),
        panelBlank,
        panelBlank,
        boxTop,
        field("    │      █ Disketten Nummer : ", "          17", "          █      │"),
        boxRule,
        field("    │      █ Disketten Art    : ", "     5,25 DD", "          █      │"),
        boxRule,
        field("    │      █ Software Bez.: ", "         Textverarbeitung", " █      │"),
        boxRule,
        field("    │      █ Bemerkungen  : ", "          Sicherungskopie", " █      │"),
        line({"    │      █                                          █      │"_cp}),
        boxTop,
        hint("    │      █  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄", "  Disketten Handhabung"),
        line({"    │      █  █░░░░░░░░░░░█████  ──────────────────── █      │"_cp}),
        hint("    │      █  █░░░░░░░░░░░████▀", "  1. nicht Über 50° C."),
        line({"    │      █  █████████████████                       █      │"_cp}),
        hint("    │      █  ███████▀▀▀███████", "  2. nicht mit Magnet "),
        hint("    │      █  ███████   ███████", "     berühren.        "),
        line({"    │      █  ███████▄▄▄███████                       █      │"_cp}),
        hint("    │      █  █████████████████", "  3. nicht knicken.   "),
        line({"    │      █  ████████ ████████                       █      │"_cp}),
        hint("    │      █  ████████ ████████", "  4. nicht die Magnet-"),
        hint("    │      █  ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀", "     scheibe berühren."),
        line({"    │      █▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█      │"_cp}),
        panelBlank,
        panelBlank,
        panelBlank,
        line({"┌───┼────────────────────────────────────────────────────────┼───┐"_cp}),
        line({"│   │█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█│   │"_cp}),
        // ZAK upside down, from the 19th column.
        flap(" ", "                  ▄  ▄  ▄   ▄  ▄▄▄▄▄                  "),
        flap(" ", "                  █▒ █▒ █▒  █▒ ▀▒▒▒▒▒                 "),
        flap(" ", "                  ▀▒▒█▒ █▒▄▄█▒  ▄█▒▒                  "),
        flap(" ", "                  ▄█▒▒▒ █▒▒▒▒▒ ▄█▒▒                   "),
        flap(" ", "                  █▒▒█▒ ▀▒▄▄▀▒ █▒▒▄▄                  "),
        flap(" ", "                  ▀▒ ▀▒  ▀▒▒▒  ▀▒▒▒▒▒                 "),
        flap(" ", none.c_str()),
        flap(" ", none.c_str()),
        flap(" ", none.c_str()),
        flap("K", none.c_str()),
        flap("L", none.c_str()),
        // DISC upside down.
        flap("E", "                   ┌───┐ ┌─── ┬ ┌───┬─                "),
        flap("B", "                       │ └──┐ │ │   │                 "),
        flap("E", "                   └───┘ ───┘ ┴ └───┴─                "),
        flap(" ", none.c_str()),
        flap("K", none.c_str()),
        flap("A", none.c_str()),
        // COMPUTER upside down.
        flap("N", "    ─┐ ┬  ───┐    ┬   ┌───┐     ┬ ┬   ┬ ┌───┐  ┌───┐  "),
        flap("T", "   ┌─┴─┤   ──┤    │   │   │ ┌───┤ │ │ │ │   │      │  "),
        flap("E", "   └───┘  ───┘  └─┴─┘ ┴   ┴ └───┘ └─┴─┘ └───┘  └───┘  "),
        line({"│   │█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█│   │"_cp}),
        line({"└───┴────────────────────────────────────────────────────────┴───┘"_cp}),
        s.closing,
    });
}

class DiskSleeve : public LabelTest {
protected:
    // The values are shorter than their fields, so each expected line also shows that they are
    // right-aligned.
    void SetUp() override {
        LabelTest::SetUp();
        record.diskNumber = "17";
        record.diskKind = "5,25 DD";
        record.softwareName = "Textverarbeitung";
        record.remarks = "Sicherungskopie";
    }
    records::DiskSleeveData record;
};

TEST_F(DiskSleeve, EveryStylePrintsOneSleeveEndingWithAFormFeed) {
    // Style 1 takes bold off around the field values and prints them in italics, then turns bold
    // on again for the frame. Style 2 leaves out the pictures but keeps the letters at the sides.
    // Every closing sends the form feed after the style is switched off and before bidirectional
    // print returns.
    const SleeveStyle styles[] = {
        {join({printerReset, unidirectionalOn, boldOn, doubleStrikeOn}), "", "", "", "", true,
         join({boldOff, doubleStrikeOff, formFeed, bidirectionalOn})},
        {join({printerReset, unidirectionalOn, boldOn, letterQualityOn}), boldOff + italicOn, boldOn + italicOff,
         boldOn, boldOff, true, join({boldOff, letterQualityOff, formFeed, bidirectionalOn})},
        {join({printerReset, unidirectionalOn, boldOn}), "", "", "", "", false,
         join({boldOff, formFeed, bidirectionalOn})},
    };
    for (records::Choice style = 0; style < 3; ++style) {
        SCOPED_TRACE(style);
        restart();
        record.fontStyle = style;
        EXPECT_TRUE(labels::printDiskSleeve(job, record));
        EXPECT_EQ(printed(), sleeve(styles[style]));
        // Counts line ends apart from the text, since a page that is too long would run past the
        // form feed's sheet. The closing commands add none.
        EXPECT_EQ(occurrences(printed(), "\r\n"), 54u);
    }
    restart();
    // The first number without a style is refused before the printer reset, so no empty page comes
    // out.
    record.fontStyle = 3;
    EXPECT_FALSE(labels::printDiskSleeve(job, record));
    EXPECT_EQ(printed(), "");
}

}  // namespace

/*
 * Builds three 54-line sleeve patterns as compile-time tables and prints the one the record asks
 * for. Small builders join frame text, printer commands and numbered value slots into lines, and
 * the macros string those lines into the Fett, Mix and Leer layouts. printDiskSleeve fills the
 * slots from the record and hands them to printChosenLabel together with the style table. The
 * frames close only while the lines keep their widths: 62 columns on the front panel, 66 on the
 * back flap. Print modes carry over from line to line, so what the first line switches on holds
 * until the closing commands.
 */
#include "print/labels/disk_sleeve.h"

#include <array>
#include <string>
#include <string_view>

#include "print/labels/label_style.h"
#include "print/labels/program_banner.h"

namespace labels {
namespace {

using namespace printer::notation;

// These numbers are both the indexes of the values array in printDiskSleeve and the field numbers
// in the data lines. A new entry has to stand before valueCount, which sizes the array.
enum SleeveValue : uint8_t { diskNumber, diskKind, softwareName, remarks, valueCount };

// The front panel (the disk's data, a 5¼-inch disk and the handling hints) above the back
// flap between the glue flaps.
constexpr LayoutItem title[] = {text("      Disketten - Hülle ausschneiden und zusammen kleben !!! "_cp)};
// A line without items still takes up one of the 54 lines; it separates the title from the panel.
constexpr LayoutLine emptyLine{};
constexpr LayoutItem panelTop[] = {text("    ┌────────────────────────────────────────────────────────┐"_cp)};
constexpr LayoutItem panelBlank[] = {text("    │                                                        │"_cp)};
// Used twice: as the top of the data box and, after the remarks, as the divider above the handling
// hints. The 62 columns are 12 up to the left block, 42 inside and 8 from the right block on.
constexpr LayoutItem boxTop[] = {text("    │      █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█      │"_cp)};
constexpr LayoutItem boxRule[] = {text("    │      █ ──────────────────────────────────────── █      │"_cp)};
constexpr LayoutItem boxBlank[] = {text("    │      █                                          █      │"_cp)};
constexpr LayoutItem boxBottom[] = {text("    │      █▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█      │"_cp)};

// The disk's data; Mix prints the values in italics without bold.
constexpr std::string_view numberCaption = "    │      █ Disketten Nummer : "_cp;
constexpr std::string_view kindCaption = "    │      █ Disketten Art    : "_cp;
constexpr std::string_view softwareCaption = "    │      █ Software Bez.: "_cp;
constexpr std::string_view remarksCaption = "    │      █ Bemerkungen  : "_cp;
// The ends make up for captions of different length. Number and kind: 32 columns of caption, 12 of
// value and 18 here make 62. Name and remarks: 28, 25 and the 9 of panelEnd make 62 as well. A
// changed caption needs a changed width or end.
constexpr std::string_view shortEnd = "          █      │"_cp;
constexpr std::string_view panelEnd = " █      │"_cp;
// The width has to be filled exactly, however short the value is, or the right edge of the panel
// shifts.
constexpr std::array<LayoutItem, 3> dataLine(std::string_view caption, uint8_t field, uint8_t width,
                                             std::string_view end) {
    return {text(caption), value(field, width), text(end)};
}
// Bold is already on from the opening commands, so it is dropped just for the value and comes back
// before the end text, which keeps the frame in one weight. The commands take no column, so the
// widths are those of dataLine.
constexpr std::array<LayoutItem, 7> mixDataLine(std::string_view caption, uint8_t field, uint8_t width,
                                                std::string_view end) {
    return {text(caption),   cmd(Op::boldOff),   cmd(Op::italicOn), value(field, width),
            cmd(Op::boldOn), cmd(Op::italicOff), text(end)};
}
constexpr auto numberLine = dataLine(numberCaption, diskNumber, 12, shortEnd);
constexpr auto kindLine = dataLine(kindCaption, diskKind, 12, shortEnd);
constexpr auto softwareLine = dataLine(softwareCaption, softwareName, 25, panelEnd);
constexpr auto remarksLine = dataLine(remarksCaption, remarks, 25, panelEnd);
constexpr auto mixNumberLine = mixDataLine(numberCaption, diskNumber, 12, shortEnd);
constexpr auto mixKindLine = mixDataLine(kindCaption, diskKind, 12, shortEnd);
constexpr auto mixSoftwareLine = mixDataLine(softwareCaption, softwareName, 25, panelEnd);
constexpr auto mixRemarksLine = mixDataLine(remarksCaption, remarks, 25, panelEnd);

// A 5¼-inch disk beside the four handling hints. Each line is the picture (31 columns with
// the panel's left edge), the hint text and the panel's right edge; Mix prints the hint
// texts without bold.
constexpr std::string_view hintRows[] = {
    "    │      █  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄  Disketten Handhabung █      │"_cp,
    "    │      █  █░░░░░░░░░░░█████  ──────────────────── █      │"_cp,
    "    │      █  █░░░░░░░░░░░████▀  1. nicht Über 50° C. █      │"_cp,
    "    │      █  █████████████████                       █      │"_cp,
    "    │      █  ███████▀▀▀███████  2. nicht mit Magnet  █      │"_cp,
    "    │      █  ███████   ███████     berühren.         █      │"_cp,
    "    │      █  ███████▄▄▄███████                       █      │"_cp,
    "    │      █  █████████████████  3. nicht knicken.    █      │"_cp,
    "    │      █  ████████ ████████                       █      │"_cp,
    "    │      █  ████████ ████████  4. nicht die Magnet- █      │"_cp,
    "    │      █  ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀     scheibe berühren. █      │"_cp,
};
constexpr std::size_t pictureColumns = 31;
// Sizes serve as column counts here and below, which needs one byte per character in the _cp
// texts. Plain UTF-8 would take three bytes for a box character and put the cuts in the wrong
// place.
constexpr std::size_t panelEndColumns = panelEnd.size();

constexpr std::array<LayoutItem, 1> plainRow(std::size_t row) { return {text(hintRows[row])}; }
// Cuts a finished row in three instead of keeping its parts apart, so both styles print the same
// text from hintRows.
constexpr std::array<LayoutItem, 5> hintWithoutBold(std::size_t row) {
    std::string_view whole = hintRows[row];
    // Row 2 has 62 columns: 31 of picture, 9 of panel end, and the 22 between them are the hint "
    // 1. nicht Über 50° C.".
    std::size_t hintColumns = whole.size() - pictureColumns - panelEndColumns;
    return {text(whole.substr(0, pictureColumns)), cmd(Op::boldOff), text(whole.substr(pictureColumns, hintColumns)),
            cmd(Op::boldOn), text(whole.substr(pictureColumns + hintColumns))};
}
// A row added to hintRows also needs an entry here, one in PLAIN_ROWS and a place in mixLines, and
// it changes the line count of all three layouts.
constexpr std::array<std::array<LayoutItem, 1>, 11> plainRows = {
    plainRow(0), plainRow(1), plainRow(2), plainRow(3), plainRow(4),  plainRow(5),
    plainRow(6), plainRow(7), plainRow(8), plainRow(9), plainRow(10),
};
// The rows with hint text; rows 1, 3, 6 and 8 have none and stay bold.
constexpr std::array<std::array<LayoutItem, 5>, 7> mixRows = {
    hintWithoutBold(0), hintWithoutBold(2), hintWithoutBold(4),  hintWithoutBold(5),
    hintWithoutBold(7), hintWithoutBold(9), hintWithoutBold(10),
};

// The back flap between the glue flaps, whose edges read KLEBE KANTE downwards.
constexpr std::string_view flapLeft = "│   │█"_cp;
// With the 6 columns on each side and 54 between them the back is 66 wide. The panel above is
// indented by 4, so its edges in columns 5 and 62 meet the crossings of flapTop.
constexpr std::string_view flapRight = "█│   │"_cp;
constexpr std::string_view flapBlanks = "                                                      ";
static_assert(flapBlanks.size() == 54);
constexpr LayoutItem flapTop[] = {text("┌───┼────────────────────────────────────────────────────────┼───┐"_cp)};
constexpr LayoutItem flapFrameTop[] = {text("│   │█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█│   │"_cp)};
constexpr LayoutItem flapFrameBottom[] = {
    text("│   │█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█│   │"_cp)};
constexpr LayoutItem flapBottom[] = {text("└───┴────────────────────────────────────────────────────────┴───┘"_cp)};

// The program's name upside down, its letters from the 19th of the 54 columns on.
constexpr std::size_t bannerIndent = 17;  // the turned banner's first column is blank
// Keeps the second substr in logoLine within the blanks; a wider banner stops the build instead of
// pushing out the right glue flap.
static_assert(bannerIndent + bannerWidth <= 54);
// The blanks after the banner are whatever is left of the 54, so the line stays 66 columns wide
// whatever bannerWidth is. The glue flaps are blank here because the letters start only in row 9.
constexpr std::array<LayoutItem, 5> logoLine(std::size_t row) {
    return {text(flapLeft), text(flapBlanks.substr(0, bannerIndent)), text(turnedBannerRow(row)),
            text(flapBlanks.substr(bannerIndent + bannerWidth)), text(flapRight)};
}
constexpr std::array<std::array<LayoutItem, 5>, bannerRows> logo = {
    logoLine(0), logoLine(1), logoLine(2), logoLine(3), logoLine(4), logoLine(5),
};

// The flap without pictures, lines 33 to 52 of the back: only the glue flaps' letters.
constexpr std::string_view flapLetters = "         KLEBE KANTE";
// Puts the same letter on both glue flaps: row 12 takes the B of KLEBE, rows 0 to 8 and row 14 a
// blank. The parts of 2, 1, 60, 1 and 2 columns make 66.
constexpr std::array<LayoutItem, 5> flapLine(std::size_t row) {
    std::string_view letter = flapLetters.substr(row, 1);
    return {text("│ "_cp), text(letter), text(" │█                                                      █│ "_cp),
            text(letter), text(" │"_cp)};
}
constexpr std::array<std::array<LayoutItem, 5>, 20> flaps = {
    flapLine(0),  flapLine(1),  flapLine(2),  flapLine(3),  flapLine(4),  flapLine(5),  flapLine(6),
    flapLine(7),  flapLine(8),  flapLine(9),  flapLine(10), flapLine(11), flapLine(12), flapLine(13),
    flapLine(14), flapLine(15), flapLine(16), flapLine(17), flapLine(18), flapLine(19),
};

// DISC and COMPUTER in single box lines, turned by 180 degrees.
constexpr LayoutItem disc1[] = {text("│ E │█                   ┌───┐ ┌─── ┬ ┌───┬─                █│ E │"_cp)};
// The picture lines have their glue letters written in. E, B and E are rows 11 to 13 of
// flapLetters, so the three DISC lines can stand only in the place of flaps 11 to 13.
constexpr LayoutItem disc2[] = {text("│ B │█                       │ └──┐ │ │   │                 █│ B │"_cp)};
constexpr LayoutItem disc3[] = {text("│ E │█                   └───┘ ───┘ ┴ └───┴─                █│ E │"_cp)};
// N, T and E are rows 17 to 19 of flapLetters, the place these three lines take in PICTURED_BACK.
constexpr LayoutItem computer1[] = {text("│ N │█    ─┐ ┬  ───┐    ┬   ┌───┐     ┬ ┬   ┬ ┌───┐  ┌───┐  █│ N │"_cp)};
constexpr LayoutItem computer2[] = {text("│ T │█   ┌─┴─┤   ──┤    │   │   │ ┌───┤ │ │ │ │   │      │  █│ T │"_cp)};
constexpr LayoutItem computer3[] = {text("│ E │█   └───┘  ───┘  └─┴─┘ ┴   ┴ └───┘ └─┴─┘ └───┘  └───┘  █│ E │"_cp)};

// The reset comes first because it would undo modes set before it. Printing in one direction keeps
// the vertical frame strokes of neighbouring lines in line.
constexpr Op boldOpening[] = {Op::printerReset, Op::unidirectionalOn, Op::boldOn, Op::doubleStrikeOn};
constexpr Op mixOpening[] = {Op::printerReset, Op::unidirectionalOn, Op::boldOn, Op::letterQualityOn};
constexpr Op emptyOpening[] = {Op::printerReset, Op::unidirectionalOn, Op::boldOn};
// The opening commands share a line with the title, so they go out before any text and add no line
// to the pattern.
constexpr LayoutItem boldTitle[] = {cmds(boldOpening), title[0]};
constexpr LayoutItem mixTitle[] = {cmds(mixOpening), title[0]};
constexpr LayoutItem emptyTitle[] = {cmds(emptyOpening), title[0]};

// Lines 2 to 15 of the front panel around the disk's data.
#define PANEL_HEAD(number, kind, software, note)                                                                  \
    emptyLine, panelTop, panelBlank, panelBlank, boxTop, number, boxRule, kind, boxRule, software, boxRule, note, \
        boxBlank, boxTop
#define PANEL_FOOT boxBottom, panelBlank, panelBlank, panelBlank, flapTop, flapFrameTop
#define PLAIN_ROWS                                                                                                  \
    plainRows[0], plainRows[1], plainRows[2], plainRows[3], plainRows[4], plainRows[5], plainRows[6], plainRows[7], \
        plainRows[8], plainRows[9], plainRows[10]
#define PICTURED_BACK                                                                                               \
    logo[0], logo[1], logo[2], logo[3], logo[4], logo[5], flaps[6], flaps[7], flaps[8], flaps[9], flaps[10], disc1, \
        disc2, disc3, flaps[14], flaps[15], flaps[16], computer1, computer2, computer3, flapFrameBottom, flapBottom

constexpr LayoutLine boldLines[] = {
    boldTitle, PANEL_HEAD(numberLine, kindLine, softwareLine, remarksLine), PLAIN_ROWS, PANEL_FOOT, PICTURED_BACK,
};
// The index of mixRows is not the row of the picture: mixRows[1] is row 2 and mixRows[4] is row 7.
// The rows without a hint come from plainRows in between, which restores the order 0 to 10.
constexpr LayoutLine mixLines[] = {
    mixTitle,      PANEL_HEAD(mixNumberLine, mixKindLine, mixSoftwareLine, mixRemarksLine),
    mixRows[0],    plainRows[1],
    mixRows[1],    plainRows[3],
    mixRows[2],    mixRows[3],
    plainRows[6],  mixRows[4],
    plainRows[8],  mixRows[5],
    mixRows[6],    PANEL_FOOT,
    PICTURED_BACK,
};
// Leer leaves just the back flap bare; the front still shows the disk's data and the hints.
constexpr LayoutLine emptyLines[] = {
    emptyTitle,      PANEL_HEAD(numberLine, kindLine, softwareLine, remarksLine),
    PLAIN_ROWS,      PANEL_FOOT,
    flaps[0],        flaps[1],
    flaps[2],        flaps[3],
    flaps[4],        flaps[5],
    flaps[6],        flaps[7],
    flaps[8],        flaps[9],
    flaps[10],       flaps[11],
    flaps[12],       flaps[13],
    flaps[14],       flaps[15],
    flaps[16],       flaps[17],
    flaps[18],       flaps[19],
    flapFrameBottom, flapBottom,
};
#undef PANEL_HEAD
#undef PANEL_FOOT
#undef PLAIN_ROWS
#undef PICTURED_BACK
// One title line, 14 of PANEL_HEAD, 11 picture rows, 6 of PANEL_FOOT and 22 of the back make 54. A
// line lost or doubled in one style stops the build.
static_assert(std::size(boldLines) == 54 && std::size(mixLines) == 54 && std::size(emptyLines) == 54);

// Each closing run takes back the modes of its own opening, as no reset follows: double strike
// here, letter quality in mixClosing. Italics are missing there because mixDataLine ends them
// within the line.
constexpr Op boldClosing[] = {Op::boldOff, Op::doubleStrikeOff, Op::formFeed, Op::bidirectionalOn};
constexpr Op mixClosing[] = {Op::boldOff, Op::letterQualityOff, Op::formFeed, Op::bidirectionalOn};
constexpr Op emptyClosing[] = {Op::boldOff, Op::formFeed, Op::bidirectionalOn};

constexpr LabelLayout boldSleeve{boldLines, boldClosing};
constexpr LabelLayout mixSleeve{mixLines, mixClosing};
constexpr LabelLayout emptySleeve{emptyLines, emptyClosing};

// By fontStyle: Fett, Mix, Leer; the layouts carry all their commands. A sleeve has no label
// size: on a label sheet it takes the room it prints.
constexpr LabelStyle styles[] = {{{}, &boldSleeve, {}, {}}, {{}, &mixSleeve, {}, {}}, {{}, &emptySleeve, {}, {}}};

}  // namespace

// The record's texts are put in place by enumerator, not by order. The last argument is the number
// of line ends before the closing commands; 0 is enough because the form feed among them ends the
// page.
bool printDiskSleeve(printer::PrintJob& job, const records::DiskSleeveData& sleeve) {
    std::string values[valueCount];
    values[diskNumber] = sleeve.diskNumber.str();
    values[diskKind] = sleeve.diskKind.str();
    values[softwareName] = sleeve.softwareName.str();
    values[remarks] = sleeve.remarks.str();
    return printChosenLabel(job, styles, sleeve.fontStyle, values, 0);
}

}  // namespace labels

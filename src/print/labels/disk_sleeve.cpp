#include "print/labels/disk_sleeve.h"

#include <array>
#include <string>
#include <string_view>

#include "print/labels/label_style.h"
#include "print/labels/program_banner.h"

namespace labels {
namespace {

using namespace printer::notation;

enum SleeveValue : uint8_t { diskNumber, diskKind, softwareName, remarks };

//       Disketten - Hülle ausschneiden und zusammen kleben !!!
//
//     ┌────────────────────────────────────────────────────────┐   front panel:
//     │      █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█      │   the disk's data,
//     │      █ Disketten Nummer :   diskNumber          █      │   a 5¼-inch disk and
//     │      █  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄  Disketten Handhabung █      │   the handling hints
// ┌───┼────────────────────────────────────────────────────────┼───┐
// │   │█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█│   │   back flap between
// │ K │█    ZAK, DISC and COMPUTER, all upside down           █│ K │   the glue flaps
// └───┴────────────────────────────────────────────────────────┴───┘
constexpr LayoutItem title[] = {text("      Disketten - H\x81lle ausschneiden und zusammen kleben !!! ")};
constexpr LayoutLine emptyLine{};
constexpr LayoutItem panelTop[] = {text("    \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF")};
constexpr LayoutItem panelBlank[] = {text("    \xB3                                                        \xB3")};
constexpr LayoutItem boxTop[] = {text("    \xB3      \xDB\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDB      \xB3")};
constexpr LayoutItem boxRule[] = {text("    \xB3      \xDB \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 \xDB      \xB3")};
constexpr LayoutItem boxBlank[] = {text("    \xB3      \xDB                                          \xDB      \xB3")};
constexpr LayoutItem boxBottom[] = {text("    \xB3      \xDB\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDB      \xB3")};

// The disk's data; Mix prints the values in italics without bold.
#define NUMBER_CAPTION "    \xB3      \xDB Disketten Nummer : "
#define KIND_CAPTION "    \xB3      \xDB Disketten Art    : "
#define SOFTWARE_CAPTION "    \xB3      \xDB Software Bez.: "
#define REMARKS_CAPTION "    \xB3      \xDB Bemerkungen  : "
#define SHORT_END "          \xDB      \xB3"
#define PANEL_END " \xDB      \xB3"
constexpr std::array<LayoutItem, 3> dataLine(std::string_view caption, uint8_t field,
                                              uint8_t width, std::string_view end) {
    return {text(caption), value(field, width), text(end)};
}
constexpr std::array<LayoutItem, 7> mixDataLine(std::string_view caption, uint8_t field,
                                                uint8_t width, std::string_view end) {
    return {text(caption),   cmd(Op::boldOff),  cmd(Op::italicOn), value(field, width),
            cmd(Op::boldOn), cmd(Op::italicOff), text(end)};
}
constexpr auto numberLine = dataLine(NUMBER_CAPTION, diskNumber, 12, SHORT_END);
constexpr auto kindLine = dataLine(KIND_CAPTION, diskKind, 12, SHORT_END);
constexpr auto softwareLine = dataLine(SOFTWARE_CAPTION, softwareName, 25, PANEL_END);
constexpr auto remarksLine = dataLine(REMARKS_CAPTION, remarks, 25, PANEL_END);
constexpr auto mixNumberLine = mixDataLine(NUMBER_CAPTION, diskNumber, 12, SHORT_END);
constexpr auto mixKindLine = mixDataLine(KIND_CAPTION, diskKind, 12, SHORT_END);
constexpr auto mixSoftwareLine = mixDataLine(SOFTWARE_CAPTION, softwareName, 25, PANEL_END);
constexpr auto mixRemarksLine = mixDataLine(REMARKS_CAPTION, remarks, 25, PANEL_END);

// A 5¼-inch disk beside the four handling hints. Each line is the picture (31 columns with
// the panel's left edge), the hint text and the panel's right edge; Mix prints the hint
// texts without bold.
constexpr std::string_view hintRows[] = {
    "    \xB3      \xDB  \xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC  Disketten Handhabung \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xDB\xDB\xDB\xDB\xDB  \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xDB\xDB\xDB\xDB\xDF  1. nicht \x9A" "ber 50\xF8 C. \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB                       \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDF\xDF\xDF\xDB\xDB\xDB\xDB\xDB\xDB\xDB  2. nicht mit Magnet  \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xDB\xDB\xDB\xDB\xDB\xDB   \xDB\xDB\xDB\xDB\xDB\xDB\xDB     ber\x81hren.         \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDC\xDC\xDC\xDB\xDB\xDB\xDB\xDB\xDB\xDB                       \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB  3. nicht knicken.    \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB                       \xDB      \xB3",
    "    \xB3      \xDB  \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB  4. nicht die Magnet- \xDB      \xB3",
    "    \xB3      \xDB  \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF     scheibe ber\x81hren. \xDB      \xB3",
};
constexpr std::size_t pictureColumns = 31;
constexpr std::size_t panelEndColumns = sizeof PANEL_END - 1;

constexpr std::array<LayoutItem, 1> plainRow(std::size_t row) { return {text(hintRows[row])}; }
constexpr std::array<LayoutItem, 5> hintWithoutBold(std::size_t row) {
    std::string_view whole = hintRows[row];
    std::size_t hintColumns = whole.size() - pictureColumns - panelEndColumns;
    return {text(whole.substr(0, pictureColumns)), cmd(Op::boldOff),
            text(whole.substr(pictureColumns, hintColumns)), cmd(Op::boldOn),
            text(whole.substr(pictureColumns + hintColumns))};
}
constexpr std::array<std::array<LayoutItem, 1>, 11> plainRows = {
    plainRow(0), plainRow(1), plainRow(2), plainRow(3), plainRow(4),  plainRow(5),
    plainRow(6), plainRow(7), plainRow(8), plainRow(9), plainRow(10),
};
// The rows with hint text; rows 1, 3, 6 and 8 have none and stay bold.
constexpr std::array<std::array<LayoutItem, 5>, 7> mixRows = {
    hintWithoutBold(0), hintWithoutBold(2), hintWithoutBold(4), hintWithoutBold(5),
    hintWithoutBold(7), hintWithoutBold(9), hintWithoutBold(10),
};

// The back flap between the glue flaps, whose edges read KLEBE KANTE downwards.
#define FLAP_LEFT "\xB3   \xB3\xDB"
#define FLAP_RIGHT "\xDB\xB3   \xB3"
#define FLAP_BLANKS "                                                      "
static_assert(sizeof FLAP_BLANKS - 1 == 54);
constexpr LayoutItem flapTop[] = {text("\xDA\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xBF")};
constexpr LayoutItem flapFrameTop[] = {text("\xB3   \xB3\xDB\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDB\xB3   \xB3")};
constexpr LayoutItem flapFrameBottom[] = {text("\xB3   \xB3\xDB\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDB\xB3   \xB3")};
constexpr LayoutItem flapBottom[] = {text("\xC0\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xD9")};

// The program's name upside down, its letters from the 19th of the 54 columns on.
constexpr std::size_t bannerIndent = 17;  // the turned banner's first column is blank
static_assert(bannerIndent + bannerWidth <= 54);
constexpr std::string_view flapBlanks = FLAP_BLANKS;
constexpr std::array<LayoutItem, 5> logoLine(std::size_t row) {
    return {text(FLAP_LEFT), text(flapBlanks.substr(0, bannerIndent)), text(turnedBannerRow(row)),
            text(flapBlanks.substr(bannerIndent + bannerWidth)), text(FLAP_RIGHT)};
}
constexpr std::array<std::array<LayoutItem, 5>, bannerRows> logo = {
    logoLine(0), logoLine(1), logoLine(2), logoLine(3), logoLine(4), logoLine(5),
};

// The flap without pictures, lines 33 to 52 of the back: only the glue flaps' letters.
constexpr std::string_view flapLetters = "         KLEBE KANTE";
constexpr std::array<LayoutItem, 5> flapLine(std::size_t row) {
    std::string_view letter = flapLetters.substr(row, 1);
    return {text("\xB3 "), text(letter), text(" \xB3\xDB" FLAP_BLANKS "\xDB\xB3 "), text(letter),
            text(" \xB3")};
}
constexpr std::array<std::array<LayoutItem, 5>, 20> flaps = {
    flapLine(0),  flapLine(1),  flapLine(2),  flapLine(3),  flapLine(4),
    flapLine(5),  flapLine(6),  flapLine(7),  flapLine(8),  flapLine(9),
    flapLine(10), flapLine(11), flapLine(12), flapLine(13), flapLine(14),
    flapLine(15), flapLine(16), flapLine(17), flapLine(18), flapLine(19),
};

// DISC and COMPUTER in single box lines, turned by 180 degrees.
constexpr LayoutItem disc1[] = {text("\xB3 E \xB3\xDB                   \xDA\xC4\xC4\xC4\xBF \xDA\xC4\xC4\xC4 \xC2 \xDA\xC4\xC4\xC4\xC2\xC4                \xDB\xB3 E \xB3")};
constexpr LayoutItem disc2[] = {text("\xB3 B \xB3\xDB                       \xB3 \xC0\xC4\xC4\xBF \xB3 \xB3   \xB3                 \xDB\xB3 B \xB3")};
constexpr LayoutItem disc3[] = {text("\xB3 E \xB3\xDB                   \xC0\xC4\xC4\xC4\xD9 \xC4\xC4\xC4\xD9 \xC1 \xC0\xC4\xC4\xC4\xC1\xC4                \xDB\xB3 E \xB3")};
constexpr LayoutItem computer1[] = {text("\xB3 N \xB3\xDB    \xC4\xBF \xC2  \xC4\xC4\xC4\xBF    \xC2   \xDA\xC4\xC4\xC4\xBF     \xC2 \xC2   \xC2 \xDA\xC4\xC4\xC4\xBF  \xDA\xC4\xC4\xC4\xBF  \xDB\xB3 N \xB3")};
constexpr LayoutItem computer2[] = {text("\xB3 T \xB3\xDB   \xDA\xC4\xC1\xC4\xB4   \xC4\xC4\xB4    \xB3   \xB3   \xB3 \xDA\xC4\xC4\xC4\xB4 \xB3 \xB3 \xB3 \xB3   \xB3      \xB3  \xDB\xB3 T \xB3")};
constexpr LayoutItem computer3[] = {text("\xB3 E \xB3\xDB   \xC0\xC4\xC4\xC4\xD9  \xC4\xC4\xC4\xD9  \xC0\xC4\xC1\xC4\xD9 \xC1   \xC1 \xC0\xC4\xC4\xC4\xD9 \xC0\xC4\xC1\xC4\xD9 \xC0\xC4\xC4\xC4\xD9  \xC0\xC4\xC4\xC4\xD9  \xDB\xB3 E \xB3")};

constexpr Op boldOpening[] = {Op::printerReset, Op::unidirectionalOn, Op::boldOn,
                              Op::doubleStrikeOn};
constexpr Op mixOpening[] = {Op::printerReset, Op::unidirectionalOn, Op::boldOn,
                             Op::letterQualityOn};
constexpr Op emptyOpening[] = {Op::printerReset, Op::unidirectionalOn, Op::boldOn};
constexpr LayoutItem boldTitle[] = {cmds(boldOpening), title[0]};
constexpr LayoutItem mixTitle[] = {cmds(mixOpening), title[0]};
constexpr LayoutItem emptyTitle[] = {cmds(emptyOpening), title[0]};

// Lines 2 to 15 of the front panel around the disk's data.
#define PANEL_HEAD(number, kind, software, note)                                              \
    emptyLine, panelTop, panelBlank, panelBlank, boxTop, number, boxRule, kind, boxRule,       \
        software, boxRule, note, boxBlank, boxTop
#define PANEL_FOOT boxBottom, panelBlank, panelBlank, panelBlank, flapTop, flapFrameTop
#define PLAIN_ROWS                                                                          \
    plainRows[0], plainRows[1], plainRows[2], plainRows[3], plainRows[4], plainRows[5],      \
        plainRows[6], plainRows[7], plainRows[8], plainRows[9], plainRows[10]
#define PICTURED_BACK                                                                       \
    logo[0], logo[1], logo[2], logo[3], logo[4], logo[5], flaps[6], flaps[7], flaps[8],       \
        flaps[9], flaps[10], disc1, disc2, disc3, flaps[14], flaps[15], flaps[16], computer1, \
        computer2, computer3, flapFrameBottom, flapBottom

constexpr LayoutLine boldLines[] = {
    boldTitle, PANEL_HEAD(numberLine, kindLine, softwareLine, remarksLine), PLAIN_ROWS,
    PANEL_FOOT, PICTURED_BACK,
};
constexpr LayoutLine mixLines[] = {
    mixTitle,
    PANEL_HEAD(mixNumberLine, mixKindLine, mixSoftwareLine, mixRemarksLine),
    mixRows[0], plainRows[1], mixRows[1], plainRows[3], mixRows[2], mixRows[3], plainRows[6],
    mixRows[4], plainRows[8], mixRows[5], mixRows[6],
    PANEL_FOOT, PICTURED_BACK,
};
constexpr LayoutLine emptyLines[] = {
    emptyTitle, PANEL_HEAD(numberLine, kindLine, softwareLine, remarksLine), PLAIN_ROWS,
    PANEL_FOOT,
    flaps[0],  flaps[1],  flaps[2],  flaps[3],  flaps[4],  flaps[5],  flaps[6],
    flaps[7],  flaps[8],  flaps[9],  flaps[10], flaps[11], flaps[12], flaps[13],
    flaps[14], flaps[15], flaps[16], flaps[17], flaps[18], flaps[19],
    flapFrameBottom, flapBottom,
};
#undef PANEL_HEAD
#undef PANEL_FOOT
#undef PLAIN_ROWS
#undef PICTURED_BACK
static_assert(std::size(boldLines) == 54 && std::size(mixLines) == 54 &&
              std::size(emptyLines) == 54);

constexpr Op boldClosing[] = {Op::boldOff, Op::doubleStrikeOff, Op::formFeed,
                              Op::bidirectionalOn};
constexpr Op mixClosing[] = {Op::boldOff, Op::letterQualityOff, Op::formFeed,
                             Op::bidirectionalOn};
constexpr Op emptyClosing[] = {Op::boldOff, Op::formFeed, Op::bidirectionalOn};

constexpr LabelLayout boldSleeve{boldLines, boldClosing};
constexpr LabelLayout mixSleeve{mixLines, mixClosing};
constexpr LabelLayout emptySleeve{emptyLines, emptyClosing};

// By fontStyle: Fett, Mix, Leer; the layouts carry all their commands.
constexpr LabelStyle styles[] = {{{}, &boldSleeve, {}}, {{}, &mixSleeve, {}},
                                 {{}, &emptySleeve, {}}};

}  // namespace

bool printDiskSleeve(const records::DiskSleeveData& sleeve) {
    const std::string values[] = {sleeve.diskNumber.str(), sleeve.diskKind.str(),
                                  sleeve.softwareName.str(), sleeve.remarks.str()};
    return printChosenLabel(styles, sleeve.fontStyle, values, 0);
}

}  // namespace labels

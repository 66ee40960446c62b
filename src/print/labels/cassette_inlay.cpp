/*
 * Describes two cassette inlays as constant tables of lines and prints them through
 * printChosenJob. Each inlay has a basic layout and a Mix layout; its style table combines these
 * with the commands around the job, and styleSize chooses the row. The print functions copy the
 * record's fields into an array indexed by the inlay's enum, and the value items in the lines pick
 * their texts from it by the same index. A new field therefore needs an enum entry, an assignment
 * and a line in both layouts.
 */
#include "print/labels/cassette_inlay.h"

#include <string>

#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;

// Inlay 1, 89 x 48.
enum Inlay1Value : uint8_t { number1, artist1, title1, genre1, inlay1ValueCount };

constexpr std::string_view inlay1Top = "┌──────────────────────────────────┐"_cp;
constexpr LayoutItem top1[] = {cmds(slowOpening), text(inlay1Top)};
// The frame is 36 columns wide, and each field line has to add up to that: 9 for the border and
// caption, 25 for the value, 2 for the blank and the right border.
constexpr LayoutItem artistLine1[] = {text("│ Interp:"_cp), value(artist1, 25), text(" │"_cp)};
constexpr LayoutItem titleLine1[] = {text("│ Titel :"_cp), value(title1, 25), text(" │"_cp)};
constexpr LayoutItem sidesTop1[] = {text("├─────┬──────────────────────┬─────┤"_cp)};
constexpr LayoutItem sides1[] = {text("│Seite│    Freies  Feld      │Seite│"_cp)};
constexpr LayoutItem cutOut1[] = {text("│     │    ausschneiden      │     │ "_cp)};
constexpr LayoutItem sidesBottom1[] = {text("├─────┴──────────────────────┴─────┤"_cp)};
constexpr LayoutItem genreLine1[] = {text("│ Zuord :"_cp), value(genre1, 25), text(" │"_cp)};
constexpr LayoutItem numberLine1[] = {text("│ Nummer:"_cp), value(number1, 25), text(" │"_cp)};
constexpr LayoutItem bottom1[] = {text("└──────────────────────────────────┘"_cp)};

// Mix: small captions, bold fields.
constexpr LayoutItem mixTop1[] = {cmds(mixStruckOpening), text(inlay1Top)};
// The border, the value and the closing text take 1 + 25 + 3 of the 36 columns, so the condensed
// caption has to fill the width of 7 normal ones. All four captions are 12 characters long for
// that reason; a longer or shorter one would shift the right border.
#define MIX_FIELD1(name, caption, field)                                                                           \
    constexpr LayoutItem name[] = {text("│"_cp),    cmd(Op::condensedOn), text(caption),    cmd(Op::condensedOff), \
                                   cmd(Op::boldOn), value(field, 25),     cmd(Op::boldOff), text("  │"_cp)}
MIX_FIELD1(mixArtist1, " Interpret: ", artist1);
MIX_FIELD1(mixTitle1, " Titel    : ", title1);
MIX_FIELD1(mixGenre1, " Zuord    : ", genre1);
MIX_FIELD1(mixNumber1, " Nummer   : ", number1);
#undef MIX_FIELD1

// Both lists have ten lines in the same arrangement, so the two layouts have the same height. The
// lines around the cut-out hold no values and are shared.
constexpr LayoutLine basic1Lines[] = {top1,    artistLine1,  titleLine1, sidesTop1,   sides1,
                                      cutOut1, sidesBottom1, genreLine1, numberLine1, bottom1};
constexpr LayoutLine mix1Lines[] = {mixTop1, mixArtist1,   mixTitle1, sidesTop1,  sides1,
                                    cutOut1, sidesBottom1, mixGenre1, mixNumber1, bottom1};
constexpr LabelLayout basic1{basic1Lines, slowClosing};
constexpr LabelLayout mix1{mix1Lines, mixStruckClosing};
// By styleSize: NLQ, Fett, Mix, Normal, Kursiv.
constexpr printer::LabelSize inlay1Size{89, 48};
// The italic style has no layout of its own: it prints the basic one between its own commands.
constexpr auto styles1 = sharedStylesAnd(&basic1, &mix1, inlay1Size, {italicBefore, &basic1, italicAfter, inlay1Size});

// Inlay 2, 112 x 93: front (artists, title, genre), spine (number, artists), back flap.
enum Inlay2Value : uint8_t { number2, title2, artists2, remarks2, genre2, inlay2ValueCount };

constexpr std::string_view inlay2Top = "┌───────────────────────────────────────┐"_cp;
constexpr std::string_view inlay2Left = "│ ║"_cp;
constexpr std::string_view inlay2Right = "     ║ │"_cp;
constexpr LayoutItem top2[] = {cmds(slowOpening), text(inlay2Top)};
constexpr LayoutItem frameTop2[] = {text("│ ╔═══════════════════════════════════╗ │"_cp)};
constexpr LayoutItem empty2[] = {text("│ ║                                   ║ │"_cp)};
constexpr LayoutItem split2[] = {text("│ ╠═══════════════════════════════════╣ │"_cp)};
constexpr LayoutItem frameBottom2[] = {text("│ ╚═══════════════════════════════════╝ │"_cp)};
constexpr LayoutItem bottom2[] = {text("└───────────────────────────────────────┘"_cp)};
// The frame is 41 columns wide: 3 on the left, 30 for the value and 8 on the right. A different
// field width needs a different number of blanks in inlay2Right.
#define FIELD2(name, field) constexpr LayoutItem name[] = {text(inlay2Left), value(field, 30), text(inlay2Right)}
FIELD2(artists2Line, artists2);
FIELD2(title2Line, title2);
FIELD2(genre2Line, genre2);
FIELD2(number2Line, number2);
FIELD2(remarks2Line, remarks2);
#undef FIELD2
// Mix: the field framed by commands.
#define MIX_FIELD2(name, field, on, off) \
    constexpr LayoutItem name[] = {text(inlay2Left), cmds(on), value(field, 30), cmds(off), text(inlay2Right)}
// These lists have names because they are macro arguments: the preprocessor would split a braced
// list such as the one of boldLow at its comma.
constexpr Op bold[] = {Op::boldOn};
constexpr Op unbold[] = {Op::boldOff};
constexpr Op boldLow[] = {Op::boldOn, Op::subscriptOn};
constexpr Op unboldLow[] = {Op::boldOff, Op::subscriptOff};
constexpr Op quality[] = {Op::letterQualityOn};
constexpr Op unquality[] = {Op::letterQualityOff};
// The commands stand inside the borders, so the frame itself is printed without the field's
// emphasis.
MIX_FIELD2(mixArtists2, artists2, bold, unbold);
MIX_FIELD2(mixTitle2, title2, bold, unbold);
MIX_FIELD2(mixGenre2, genre2, boldLow, unboldLow);
MIX_FIELD2(mixNumber2, number2, quality, unquality);
#undef MIX_FIELD2
constexpr LayoutItem mixTop2[] = {cmds(mixStruckOpening), text(inlay2Top)};

// The artists' line appears twice, on the front and on the spine, both times from the same value.
// The Mix list below follows this one line for line, 23 in each, which keeps the folds in the same
// places.
constexpr LayoutLine basic2Lines[] = {
    top2,        frameTop2,    empty2, empty2,     empty2,       artists2Line, empty2,  title2Line,
    empty2,      empty2,       empty2, genre2Line, empty2,       empty2,       empty2,  split2,
    number2Line, artists2Line, split2, empty2,     remarks2Line, frameBottom2, bottom2,
};
constexpr LayoutLine mix2Lines[] = {
    mixTop2,    frameTop2,   empty2, empty2,    empty2,       mixArtists2,  empty2,  mixTitle2,
    empty2,     empty2,      empty2, mixGenre2, empty2,       empty2,       empty2,  split2,
    mixNumber2, mixArtists2, split2, empty2,    remarks2Line, frameBottom2, bottom2,
};
constexpr LabelLayout basic2{basic2Lines, slowClosing};
constexpr LabelLayout mix2{mix2Lines, mixStruckClosing};
// By styleSize as inlay 1.
constexpr printer::LabelSize inlay2Size{112, 93};
constexpr auto styles2 = sharedStylesAnd(&basic2, &mix2, inlay2Size, {italicBefore, &basic2, italicAfter, inlay2Size});

// Every inlay ends with one empty line.
constexpr uint8_t inlayGap = 1;

}  // namespace

int64_t printCassetteInlay1(printer::PrintJob& job, const records::CassetteInlay1Data& inlay, double& copyCount) {
    // Indexed by the enum, whose order is independent of the printed one: the number is the first
    // value but stands on the last line before the bottom border.
    std::string values[inlay1ValueCount];
    values[number1] = inlay.number.str();
    values[artist1] = inlay.artist.str();
    values[title1] = inlay.title.str();
    values[genre1] = inlay.genre.str();
    return printChosenJob(job, styles1, inlay.styleSize, values, inlayGap, copyCount);
}

int64_t printCassetteInlay2(printer::PrintJob& job, const records::CassetteInlay2Data& inlay, double& copyCount) {
    std::string values[inlay2ValueCount];
    values[number2] = inlay.number.str();
    values[title2] = inlay.title.str();
    values[artists2] = inlay.artists.str();
    // The remarks use the same plain line in both layouts; the other four fields have a Mix line
    // of their own.
    values[remarks2] = inlay.remarks.str();
    values[genre2] = inlay.genre.str();
    return printChosenJob(job, styles2, inlay.styleSize, values, inlayGap, copyCount);
}

}  // namespace labels

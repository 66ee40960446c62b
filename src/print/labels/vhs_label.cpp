/*
 * Prints two kinds of video label from one set of values: a flat one with a title per row, and a
 * taller one with big words, two titles and the date. printVideoLabel copies the record into an
 * array indexed by VhsValue and hands it on with the style table and gap of the label kind. Each
 * layout sends its opening commands in the top border and its closing ones after the gap, so the
 * two have to be changed together. The values are padded to fixed widths to keep the right border
 * in line.
 */
#include "print/labels/vhs_label.h"

#include <string>

#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;

// Both label kinds use these indexes; valueCount stays last because it sizes the array.
enum VhsValue : uint8_t { title1, runtime1, ageRating1, title2, runtime2, ageRating2, date, valueCount };

// The running time stands before the age rating, the other way round than in the dialog.
constexpr std::string_view longTopEdge = "╓────────────────────────────────────────────────────────╖"_cp;
constexpr LayoutItem longTop[] = {cmds(slowOpening), text(longTopEdge)};
// 1 + 30 + 12 + 13 + 2 = 58 columns, the width of the edges. A running time of "120" gets 9 blanks
// in front; longer values are not cut and would move the right border.
constexpr LayoutItem longRow1[] = {text("║"_cp), value(title1, 30), value(runtime1, 12), value(ageRating1, 13),
                                   text(" ║"_cp)};
constexpr LayoutItem longRow2[] = {text("║"_cp), value(title2, 30), value(runtime2, 12), value(ageRating2, 13),
                                   text(" ║"_cp)};
constexpr LayoutItem longBottom[] = {text("╙────────────────────────────────────────────────────────╜"_cp)};

// Mix: bold titles in draft, the rest in letter quality.
constexpr LayoutItem mixLongTop[] = {cmds(mixQualityOpening), text(longTopEdge)};
// Letter quality is off from the left border until just before the right one, so the running time
// and age rating lose the bold but are still printed in draft.
constexpr LayoutItem mixLongRow1[] = {text("║"_cp),          cmd(Op::letterQualityOff), cmd(Op::boldOn),
                                      value(title1, 30),     cmd(Op::boldOff),          value(runtime1, 12),
                                      value(ageRating1, 13), cmd(Op::letterQualityOn),  text(" ║"_cp)};
constexpr LayoutItem mixLongRow2[] = {text("║"_cp),          cmd(Op::letterQualityOff), cmd(Op::boldOn),
                                      value(title2, 30),     cmd(Op::boldOff),          value(runtime2, 12),
                                      value(ageRating2, 13), cmd(Op::letterQualityOn),  text(" ║"_cp)};

// Four rows; with longGap that makes six line ends before the closing commands.
constexpr LayoutLine basicLongLines[] = {longTop, longRow1, longRow2, longBottom};
constexpr LayoutLine mixLongLines[] = {mixLongTop, mixLongRow1, mixLongRow2, longBottom};
constexpr LabelLayout basicLong{basicLongLines, slowClosing};
constexpr LabelLayout mixLong{mixLongLines, mixQualityClosing};
// By styleSize: NLQ, Fett, Mix, Normal, Klein.
constexpr printer::LabelSize longSize{148, 19};
// The table keeps pointers to the layouts, so these must be constants at namespace scope. Choice 3
// is Normal, 4 is Klein; from 5 on there is no style.
constexpr auto longStyles =
    sharedStylesAnd(&basicLong, &mixLong, longSize, {smallBefore, &basicLong, smallAfter, longSize});
constexpr uint8_t longGap = 2;

// The nine expanded characters take 18 columns, so the │ after them stands under the ╤.
constexpr std::string_view vhsTopEdge = "╒═══════════════════╤══════════╕"_cp;
constexpr std::string_view vhsMaker = " │  ZAK 7.0 │"_cp;
constexpr std::string_view vhsKind = " │    VHS   │"_cp;
constexpr LayoutItem vhsTop[] = {cmds(slowOpening), text(vhsTopEdge)};
// In columns: 1 + 9 * 2 + 13 = 32, as wide as the top edge. Expanded has to end before vhsMaker,
// whose characters are counted as one column each.
constexpr LayoutItem vhsWord[] = {text("│"_cp), cmd(Op::expandedOn), text("   VHS   "), cmd(Op::expandedOff),
                                  text(vhsMaker)};
constexpr LayoutItem videoWord[] = {text("│"_cp), cmd(Op::expandedOn), text("  VIDEO  "), cmd(Op::expandedOff),
                                    text(vhsKind)};
// The ┴ is in column 21, where the two word rows have their inner │.
constexpr LayoutItem vhsJoin[] = {text("├───────────────────┴──────────┤"_cp)};
// 1 + 29 + 2 = 32 columns; the times rows split the same 29 into 14 + 15.
constexpr LayoutItem vhsTitle1[] = {text("│"_cp), value(title1, 29), text(" │"_cp)};
constexpr LayoutItem vhsTimes1[] = {text("│"_cp), value(runtime1, 14), value(ageRating1, 15), text(" │"_cp)};
constexpr LayoutItem vhsRule[] = {text("├──────────────────────────────┤"_cp)};
constexpr LayoutItem vhsTitle2[] = {text("│"_cp), value(title2, 29), text(" │"_cp)};
constexpr LayoutItem vhsTimes2[] = {text("│"_cp), value(runtime2, 14), value(ageRating2, 15), text(" │"_cp)};
// The date gets no width here: formatPrintDate gives 10 characters for a four-digit year, and 16 +
// 10 + 6 = 32.
constexpr LayoutItem vhsDate[] = {text("│        Datum: "_cp), value(date), text("     │"_cp)};
constexpr LayoutItem vhsBottom[] = {text("╘══════════════════════════════╛"_cp)};

// Mix: the big words and the titles in bold.
constexpr LayoutItem mixVhsTop[] = {cmds(mixQualityOpening), text(vhsTopEdge)};
// Bold and expanded both end before vhsMaker, so only the big word has them.
constexpr LayoutItem mixVhsWord[] = {text("│"_cp),         cmd(Op::boldOn),  cmd(Op::expandedOn), text("   VHS   "),
                                     cmd(Op::expandedOff), cmd(Op::boldOff), text(vhsMaker)};
constexpr LayoutItem mixVideoWord[] = {text("│"_cp),         cmd(Op::boldOn),  cmd(Op::expandedOn), text("  VIDEO  "),
                                       cmd(Op::expandedOff), cmd(Op::boldOff), text(vhsKind)};
constexpr LayoutItem mixVhsTitle1[] = {text("│"_cp), cmd(Op::boldOn), value(title1, 29), cmd(Op::boldOff),
                                       text(" │"_cp)};
constexpr LayoutItem mixVhsTitle2[] = {text("│"_cp), cmd(Op::boldOn), value(title2, 29), cmd(Op::boldOff),
                                       text(" │"_cp)};

// Small: condensed throughout, the words spaced out instead of expanded.
constexpr Op smallOpening[] = {Op::slowPrintOn, Op::unidirectionalOn, Op::condensedOn};
constexpr Op smallClosing[] = {Op::condensedOff, Op::slowPrintOff, Op::bidirectionalOn};
constexpr LayoutItem smallVhsTop[] = {cmds(smallOpening), text(vhsTopEdge)};
// 19 characters between the first two borders, as many columns as the expanded word and its blank
// take, so vhsTopEdge and vhsJoin fit unchanged.
constexpr LayoutItem smallVhsWord[] = {text("│       V H S       │  ZAK 7.0 │"_cp)};
constexpr LayoutItem smallVideoWord[] = {text("│     V I D E O     │    VHS   │"_cp)};

constexpr LayoutLine basicVhsLines[] = {vhsTop,  vhsWord,   videoWord, vhsJoin, vhsTitle1, vhsTimes1,
                                        vhsRule, vhsTitle2, vhsTimes2, vhsRule, vhsDate,   vhsBottom};
constexpr LayoutLine mixVhsLines[] = {mixVhsTop, mixVhsWord,   mixVideoWord, vhsJoin, mixVhsTitle1, vhsTimes1,
                                      vhsRule,   mixVhsTitle2, vhsTimes2,    vhsRule, vhsDate,      vhsBottom};
constexpr LayoutLine smallVhsLines[] = {smallVhsTop, smallVhsWord, smallVideoWord, vhsJoin, vhsTitle1, vhsTimes1,
                                        vhsRule,     vhsTitle2,    vhsTimes2,      vhsRule, vhsDate,   vhsBottom};
constexpr LabelLayout basicVhs{basicVhsLines, slowClosing};
constexpr LabelLayout mixVhs{mixVhsLines, mixQualityClosing};
constexpr LabelLayout smallVhs{smallVhsLines, smallClosing};
// By styleSize: NLQ, Fett, Mix, Normal, Klein.
// Klein is the small video label, 48 x 48 mm.
constexpr auto vhsStyles = sharedStylesAnd(&basicVhs, &mixVhs, {79, 48}, {{}, &smallVhs, {}, {48, 48}});
// One line end after the twelve rows of a copy.
constexpr uint8_t vhsGap = 1;

bool printVideoLabel(printer::PrintJob& job, std::span<const LabelStyle> styles, uint8_t gap,
                     const records::LongVhsLabelData& label) {
    std::string values[valueCount];
    values[title1] = label.title1.str();
    values[runtime1] = label.runtime1.str();
    values[ageRating1] = label.ageRating1.str();
    values[title2] = label.title2.str();
    values[runtime2] = label.runtime2.str();
    values[ageRating2] = label.ageRating2.str();
    // Taken from the clock at the time of printing, not from the record.
    values[date] = printer::todaysPrintDate();
    return printChosenLabel(job, styles, label.styleSize, values, gap);
}

}  // namespace

bool printLongVhsLabel(printer::PrintJob& job, const records::LongVhsLabelData& label) {
    return printVideoLabel(job, longStyles, longGap, label);
}

bool printVhsLabel(printer::PrintJob& job, const records::VhsLabelData& label) {
    // The record is passed on as a LongVhsLabelData, so only the fields read in printVideoLabel
    // reach this label.
    return printVideoLabel(job, vhsStyles, vhsGap, label);
}

}  // namespace labels

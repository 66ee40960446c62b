/*
 * Prints a framed folder label from one of three line tables, chosen through five styles. Builders
 * set the frame around the banner rows and the user's lines, and two macros order the lines for
 * the tall layouts; Klein shares the head but has a tighter body. printFolderLabel collects nine
 * texts and today's date by field number and leaves the choice of style and the output to
 * printChosenLabel. The frame is 23 columns wide in normal characters, and expanded text counts
 * double in it.
 */
#include "print/labels/folder_label.h"

#include <array>
#include <string>

#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"
#include "print/labels/program_banner.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;

// Field numbers for value() and indexes of the values array alike; valueCount has to stay last
// because it sizes that array.
enum FolderValue : uint8_t { line1, line2, line3, line4, line5, line6, line7, line8, line9, date, valueCount };

constexpr std::string_view folderTop = "╔═════════════════════╗"_cp;
constexpr LayoutItem top[] = {cmds(slowOpening), text(folderTop)};

// Between the two edges the frame has room for 21 columns, so a banner row has to be exactly that
// wide.
constexpr std::array<LayoutItem, 3> bannerLine(std::size_t row) {
    return {text("║"_cp), text(programBanner[row]), text("║"_cp)};
}
constexpr std::array<std::array<LayoutItem, 3>, bannerRows> banner = {
    bannerLine(0), bannerLine(1), bannerLine(2), bannerLine(3), bannerLine(4), bannerLine(5),
};

constexpr LayoutItem doubleRule[] = {text("╠═════════════════════╣"_cp)};
constexpr LayoutItem thinRule[] = {text("╟─────────────────────╢"_cp)};
constexpr LayoutItem blank[] = {text("║                     ║"_cp)};
// Expanded characters take two columns: the 10 characters of "  ORDNER  " fill 20, and with the
// left edge and the blank before the right one that makes 23. Expanded print ends before the edge,
// or the edge would be widened too.
constexpr LayoutItem folderWord[] = {text("║"_cp), cmd(Op::expandedOn), text("  ORDNER  "), cmd(Op::expandedOff),
                                     text(" ║"_cp)};
// The date has no width of its own here, so the right edge is in line only if the text has 10
// characters, which fill 20 columns when expanded.
constexpr LayoutItem dateLine[] = {text("║"_cp), cmd(Op::expandedOn), value(date), cmd(Op::expandedOff), text(" ║"_cp)};
constexpr LayoutItem credit1[] = {text("║    Erstellt mit     ║"_cp)};
constexpr LayoutItem credit2[] = {text("║   ZAK Version 7.0   ║"_cp)};
constexpr LayoutItem bottom[] = {text("╚═════════════════════╝"_cp)};

// The user's nine lines, plain and (Mix) in bold.
constexpr std::array<LayoutItem, 3> plainField(uint8_t field) {
    // 1 column of edge, 20 of text and 2 of blank and edge make 23, whatever the length of the
    // user's text.
    return {text("║"_cp), value(field, 20), text(" ║"_cp)};
}
// Bold covers the text alone, so the frame keeps its weight; the commands add no width to the 23
// columns.
constexpr std::array<LayoutItem, 5> boldField(uint8_t field) {
    return {text("║"_cp), cmd(Op::boldOn), value(field, 20), cmd(Op::boldOff), text(" ║"_cp)};
}
constexpr auto f1 = plainField(line1), f2 = plainField(line2), f3 = plainField(line3), f4 = plainField(line4),
               f5 = plainField(line5), f6 = plainField(line6), f7 = plainField(line7), f8 = plainField(line8),
               f9 = plainField(line9);
constexpr auto b1 = boldField(line1), b2 = boldField(line2), b3 = boldField(line3), b4 = boldField(line4),
               b5 = boldField(line5), b6 = boldField(line6), b7 = boldField(line7), b8 = boldField(line8),
               b9 = boldField(line9);

// Mix: letter quality and italics, the big words and the user's lines in bold.
constexpr LayoutItem mixTop[] = {cmds(mixQualityOpening), text(folderTop)};
// The modes are nested: bold goes on first and off last, and both are off again before the right
// edge.
constexpr LayoutItem mixFolderWord[] = {text("║"_cp),         cmd(Op::boldOn),  cmd(Op::expandedOn), text("  ORDNER  "),
                                        cmd(Op::expandedOff), cmd(Op::boldOff), text(" ║"_cp)};
constexpr LayoutItem mixDateLine[] = {text("║"_cp),         cmd(Op::boldOn),  cmd(Op::expandedOn), value(date),
                                      cmd(Op::expandedOff), cmd(Op::boldOff), text(" ║"_cp)};

// Small: condensed from the start, the lines in groups of three.
constexpr Op smallOpening[] = {Op::condensedOn, Op::slowPrintOn, Op::unidirectionalOn};
// Condensed print is switched on within the layout, so the style needs no commands around it;
// smallClosing switches it off again.
constexpr LayoutItem smallTop[] = {cmds(smallOpening), text(folderTop)};

// Macros, because the lines passed in are arrays of different lengths: a plain field has 3 items
// and a bold one 5, and the pasted names fit either. The head is 13 lines long.
#define FOLDER_HEAD(first, word, day)                                                                           \
    first, banner[0], banner[1], banner[2], banner[3], banner[4], banner[5], doubleRule, word, doubleRule, day, \
        doubleRule, blank
// The user's lines 1 to 8 in pairs between blank lines and thin rules, line 9 alone.
#define FOLDER_BODY(l1, l2, l3, l4, l5, l6, l7, l8, l9)                                                             \
    l1, blank, l2, blank, thinRule, blank, l3, blank, l4, blank, thinRule, blank, l5, blank, l6, blank, thinRule,   \
        blank, l7, blank, l8, blank, thinRule, blank, blank, l9, blank, blank, doubleRule, blank, credit1, credit2, \
        bottom

// 13 lines of head and 33 of body make 46. The table sets neither width nor weight, which lets
// three styles share it.
constexpr LayoutLine basicLines[] = {FOLDER_HEAD(top, folderWord, dateLine),
                                     FOLDER_BODY(f1, f2, f3, f4, f5, f6, f7, f8, f9)};
constexpr LayoutLine mixLines[] = {FOLDER_HEAD(mixTop, mixFolderWord, mixDateLine),
                                   FOLDER_BODY(b1, b2, b3, b4, b5, b6, b7, b8, b9)};
// Without the blank lines between the user's lines this comes to 30 lines, 13 of head and 17 below
// it, against 46 in the other two tables.
constexpr LayoutLine smallLines[] = {
    FOLDER_HEAD(smallTop, folderWord, dateLine),
    f1,
    f2,
    f3,
    thinRule,
    blank,
    f4,
    f5,
    f6,
    thinRule,
    blank,
    f7,
    f8,
    f9,
    thinRule,
    credit1,
    credit2,
    bottom,
};
#undef FOLDER_HEAD
#undef FOLDER_BODY

// The form feed ends the label within the layout, so the commands a style sends after the job
// reach the printer on the next page.
constexpr Op basicClosing[] = {Op::slowPrintOff, Op::bidirectionalOn, Op::formFeed};
// The opening of Mix leaves condensed print, and this run returns to it, the same state nlqAfter
// and boldAfter leave behind.
constexpr Op mixClosing[] = {Op::condensedOn,  Op::italicOff,       Op::letterQualityOff,
                             Op::slowPrintOff, Op::bidirectionalOn, Op::formFeed};
constexpr Op smallClosing[] = {Op::slowPrintOff, Op::bidirectionalOn, Op::formFeed, Op::condensedOff};

constexpr LabelLayout basic{basicLines, basicClosing};
constexpr LabelLayout mix{mixLines, mixClosing};
constexpr LabelLayout small{smallLines, smallClosing};

// By styleSize: NLQ, Fett, Mix, Schmal, Klein; all on the spine label, 33 x 123 mm.
constexpr printer::LabelSize spineSize{33, 123};
// The position in the table is the styleSize, so the order must not change. NLQ, Fett and Schmal
// print the same basic lines and differ just in the commands around them; Mix and Klein have
// theirs in the layout.
constexpr LabelStyle styles[] = {
    {nlqBefore, &basic, nlqAfter, spineSize},
    {boldBefore, &basic, boldAfter, spineSize},
    {{}, &mix, {}, spineSize},
    {smallBefore, &basic, smallAfter, spineSize},
    {{}, &small, {}, spineSize},
};

}  // namespace

// The record supplies the nine lines and the style. The final 0 asks for no line ends before the
// closing commands, since each closing run has a form feed.
bool printFolderLabel(printer::PrintJob& job, const records::FolderLabelData& label) {
    std::string values[valueCount];
    values[line1] = label.line1.str();
    values[line2] = label.line2.str();
    values[line3] = label.line3.str();
    values[line4] = label.line4.str();
    values[line5] = label.line5.str();
    values[line6] = label.line6.str();
    values[line7] = label.line7.str();
    values[line8] = label.line8.str();
    values[line9] = label.line9.str();
    // The date is that of printing and not part of the record, so a label printed again later
    // shows the later day.
    values[date] = printer::todaysPrintDate();
    return printChosenLabel(job, styles, label.styleSize, values, 0);
}

}  // namespace labels

/*
 * Prints labels for 3½-inch and 5¼-inch disks from the same six values. Each format has its own
 * line tables, a table of five styles and the empty lines that follow a label, brought together in
 * a DiskLabelKind. The two public functions differ only in the kind they pass to printDiskLabel,
 * which fills the values and leaves the choice of style and the copies to printChosenJob. All the
 * frames are 28 columns wide, so a changed caption or field width must be made up for in the same
 * line.
 */
#include "print/labels/disk_label.h"

#include <array>
#include <span>

#include "print/labels/label_commands.h"
#include "print/labels/label_style.h"

namespace labels {
namespace {

using namespace printer::notation;
using namespace commands;

// The value items in the lines refer to the texts by these indexes, and printDiskLabel has to fill
// each of them. Both formats use the same set.
enum DiskValue : uint8_t { number, programName, programVersion, copyrightNote, typeText, date, valueCount };

struct DiskLabelKind {
    std::span<const LabelStyle> styles;
    std::array<uint8_t, 2> gapLines;  // empty lines after a label for labelGap 0 and 1
};

// The disk labels' Mix and Long layouts: double-struck, italic and in letter quality.
constexpr Op mixOpening[] = {Op::slowPrintOn, Op::unidirectionalOn, Op::condensedOff,
                             Op::italicOn,    Op::doubleStrikeOn,   Op::letterQualityOn};
// Takes back the italics, double strike, letter quality, slow and one-way printing of the opening.
// The Mix and Long styles have no commands before or after the job, so their layouts carry these
// themselves.
constexpr Op mixClosing[] = {Op::condensedOn,      Op::italicOff,    Op::boldOff,        Op::doubleStrikeOff,
                             Op::letterQualityOff, Op::slowPrintOff, Op::bidirectionalOn};

// 3½-inch label, 71 x 59 (the Long style 71 x 70).
constexpr LayoutItem top35[] = {cmds(slowOpening), text("╒════════════════╤═════════╕"_cp)};
// The first 18 columns of these five lines form the disk picture with its right border; the
// remaining 10 hold the cells beside it.
constexpr LayoutItem disk1[] = {text("│   █▒▒▒▒▒▒█  D  │ ZAK 7.0 │"_cp)};
constexpr LayoutItem disk2[] = {text("│   █▒▒▒▒▒▒█  I  ├─────────┤"_cp)};
// The type has no width of its own: 24 + 2 + 2 = 28 holds only because diskTypeText gives two
// characters in either case.
constexpr LayoutItem disk3[] = {text("│   ██▀▀▀▀██  S  │ 3½\"  "_cp), value(typeText), text(" │"_cp)};
constexpr LayoutItem disk4[] = {text("│   ██ █  ██  K  ├─────────┤"_cp)};
// 18 + 8 + 2 = 28, so the number has 8 columns here, one more than on the 5¼-inch label.
constexpr LayoutItem disk5[] = {text("│   ▀▀────▀▀     │"_cp), value(number, 8), text(" │"_cp)};
constexpr LayoutItem split35[] = {text("├────────────────┴─────────┤"_cp)};
constexpr LayoutItem name35[] = {text("│"_cp), value(programName, 25), text(" │"_cp)};
constexpr LayoutItem version35[] = {text("│"_cp), value(programVersion, 25), text(" │"_cp)};
constexpr LayoutItem rule35[] = {text("├──────────────────────────┤"_cp)};
constexpr LayoutItem note35[] = {text("│"_cp), value(copyrightNote, 25), text(" │"_cp)};
// The texts take 11 and 7 columns, which leaves 10 for the date. It is placed without a width, so
// the frame closes only with a date of exactly 10 characters, such as one with a four-digit year.
constexpr LayoutItem date35[] = {text("│   Datum: "_cp), value(date), text("      │"_cp)};
constexpr LayoutItem bottom35[] = {text("╘══════════════════════════╛"_cp)};

constexpr LayoutItem mixTop35[] = {cmds(mixOpening), text("╒════════════════╤═════════╕"_cp)};
constexpr LayoutItem mixName35[] = {text("│"_cp), cmd(Op::boldOn), value(programName, 25), cmd(Op::boldOff),
                                    text(" │"_cp)};
constexpr LayoutItem mixVersion35[] = {text("│"_cp), cmd(Op::boldOn), value(programVersion, 25), cmd(Op::boldOff),
                                       text(" │"_cp)};
constexpr LayoutItem mixDate35[] = {text("│"_cp), cmd(Op::boldOn),  text("   Datum: "),
                                    value(date),  cmd(Op::boldOff), text("      │"_cp)};

// The taller label: write-protect notes above the disk picture, the » at the slider.
constexpr LayoutItem longTop35[] = {cmds(mixOpening), text("╒══════════════════════════╕"_cp)};
// This text is set low in its line and the next one high, which brings the two notes closer
// together.
constexpr LayoutItem writeOn35[] = {
    text("│           "_cp),  cmd(Op::boldOn),  cmd(Op::subscriptOn),  text("Schreiben Ein »"_cp),
    cmd(Op::letterQualityOn), cmd(Op::boldOff), cmd(Op::subscriptOff), text("│"_cp)};
constexpr LayoutItem writeOff35[] = {
    text("│           "_cp),  cmd(Op::boldOn),  cmd(Op::superscriptOn),  text("Schreiben Aus »"_cp),
    cmd(Op::letterQualityOn), cmd(Op::boldOff), cmd(Op::superscriptOff), text("│"_cp)};
// Takes the place of the normal top line above the disk picture: the notes need the full width, so
// the dividing column begins only here.
constexpr LayoutItem longJoin35[] = {text("╞════════════════╤═════════╡"_cp)};
constexpr LayoutItem longNote35[] = {
    text("│"_cp),     cmd(Op::boldOn),       cmd(Op::subscriptOn), value(copyrightNote, 25),
    cmd(Op::boldOff), cmd(Op::subscriptOff), text(" │"_cp)};

// Basic and Mix have 14 lines each, so both fit the same label.
constexpr LayoutLine basic35Lines[] = {
    top35, disk1, disk2, disk3, disk4, disk5, split35, name35, version35, rule35, note35, rule35, date35, bottom35,
};
constexpr LayoutLine mix35Lines[] = {
    mixTop35,  disk1,        disk2,  disk3,  disk4,  disk5,     split35,
    mixName35, mixVersion35, rule35, note35, rule35, mixDate35, bottom35,
};
// Three lines more than the others, 17 in all: the two notes and the line that joins them to the
// picture.
constexpr LayoutLine long35Lines[] = {
    longTop35, writeOn35, writeOff35,   longJoin35, disk1,      disk2,  disk3,     disk4,    disk5,
    split35,   mixName35, mixVersion35, rule35,     longNote35, rule35, mixDate35, bottom35,
};

constexpr LabelLayout basic35{basic35Lines, slowClosing};
constexpr LabelLayout mix35{mix35Lines, mixClosing};
constexpr LabelLayout long35{long35Lines, mixClosing};

// By styleSize: NLQ, Fett, Mix, Normal, Lang (the long label, 71 x 70 mm).
constexpr printer::LabelSize size35{71, 59};
// styleSize is an index into this table, so the order of the rows is part of the meaning of a
// stored record. The Long style alone has a size of its own, because its layout is taller.
constexpr LabelStyle styles35[] = {
    {nlqBefore, &basic35, nlqAfter, size35},
    {boldBefore, &basic35, boldAfter, size35},
    {{}, &mix35, {}, size35},
    {normalBefore, &basic35, normalAfter, size35},
    {{}, &long35, {}, {71, 70}},
};

// 5¼-inch label, 89 x 36 (Klein 49 x 36).
constexpr LayoutItem top525[] = {cmds(slowOpening), text("╓───────┬──────────┬───────╖"_cp)};
// 5 + 2 + 2 + 10 + 1 + 7 + 1 = 28: here too the type must have 2 characters and the date 10, as
// neither is given a width.
constexpr LayoutItem head525[] = {text("║5¼\" "_cp), value(typeText),  text(" │"_cp), value(date),
                                  text("│"_cp),      value(number, 7), text("║"_cp)};
constexpr LayoutItem split525[] = {text("╟───────┴──────────┴───────╢"_cp)};
constexpr LayoutItem name525[] = {text("║"_cp), value(programName, 25), text(" ║"_cp)};
constexpr LayoutItem version525[] = {text("║"_cp), value(programVersion, 25), text(" ║"_cp)};
constexpr LayoutItem rule525[] = {text("╟──────────────────────────╢"_cp)};
constexpr LayoutItem note525[] = {text("║"_cp), value(copyrightNote, 25), text(" ║"_cp)};
constexpr LayoutItem bottom525[] = {text("╙──────────────────────────╜"_cp)};

constexpr LayoutItem mixTop525[] = {cmds(mixOpening), text("╓───────┬──────────┬───────╖"_cp)};
// The same columns as in the basic head line; the blank after the type is a separate item, so that
// bold ends before the dividing line.
constexpr LayoutItem mixHead525[] = {text("║"_cp), cmd(Op::boldOn),  text("5¼\" "_cp), value(typeText),
                                     text(" "),    cmd(Op::boldOff), text("│"_cp),     value(date),
                                     text("│"_cp), value(number, 7), text("║"_cp)};
constexpr LayoutItem mixName525[] = {text("║"_cp), cmd(Op::boldOn), value(programName, 25), cmd(Op::boldOff),
                                     text(" ║"_cp)};
constexpr LayoutItem mixVersion525[] = {text("║"_cp), cmd(Op::boldOn), value(programVersion, 25), cmd(Op::boldOff),
                                        text(" ║"_cp)};

constexpr LayoutLine basic525Lines[] = {
    top525, head525, split525, name525, version525, rule525, note525, bottom525,
};
constexpr LayoutLine mix525Lines[] = {
    mixTop525, mixHead525, split525, mixName525, mixVersion525, rule525, note525, bottom525,
};

constexpr LabelLayout basic525{basic525Lines, slowClosing};
constexpr LabelLayout mix525{mix525Lines, mixClosing};

// By styleSize: NLQ, Fett, Mix, Normal, Klein (the small label, 49 x 36 mm).
constexpr printer::LabelSize size525{89, 36};
// The small style prints the basic layout with all its columns. Only the commands around the job
// make it narrower; the height of 36 stays the same.
constexpr LabelStyle styles525[] = {
    {nlqBefore, &basic525, nlqAfter, size525},
    {boldBefore, &basic525, boldAfter, size525},
    {{}, &mix525, {}, size525},
    {normalBefore, &basic525, normalAfter, size525},
    {smallBefore, &basic525, smallAfter, {49, 36}},
};

// The first number applies to labelGap 0: one empty line after a 3½-inch label, two after a
// 5¼-inch one. The other choice gives one line less in both formats.
constexpr DiskLabelKind label35{styles35, {1, 0}};
constexpr DiskLabelKind label525{styles525, {2, 1}};

int64_t printDiskLabel(printer::PrintJob& job, const DiskLabelKind& kind, const records::DiskLabel35Data& label,
                       double& copyCount) {
    std::string values[valueCount];
    values[number] = label.number.str();
    values[programName] = label.programName.str();
    values[programVersion] = label.programVersion.str();
    values[copyrightNote] = label.copyrightNote.str();
    values[typeText] = diskTypeText(label.diskType);
    // Taken once before the copies, so all labels of a job carry the same date even if it runs
    // past midnight.
    values[date] = printer::todaysPrintDate();
    // Any labelGap other than 0 counts as 1, which keeps the index within the two entries of
    // gapLines.
    return printChosenJob(job, kind.styles, label.styleSize, values, kind.gapLines[label.labelGap == 0 ? 0 : 1],
                          copyCount);
}

}  // namespace

// Any choice other than 0 gives "DD". Both texts must stay two characters long, since the frames
// rely on it.
std::string diskTypeText(records::Choice diskType) { return diskType == 0 ? "HD" : "DD"; }

int64_t printDiskLabel35(printer::PrintJob& job, const records::DiskLabel35Data& label, double& copyCount) {
    return printDiskLabel(job, label35, label, copyCount);
}

int64_t printDiskLabel525(printer::PrintJob& job, const records::DiskLabel525Data& label, double& copyCount) {
    // The record is passed on as a DiskLabel35Data, so the two record types have to stay the same
    // or convertible.
    return printDiskLabel(job, label525, label, copyCount);
}

}  // namespace labels

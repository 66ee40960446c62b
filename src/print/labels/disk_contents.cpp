/*
 * Reads a drive's size, free space and directory into a DriveListing and prints it as a framed
 * sheet. readDriveListing does all the work on the host side, including the change to short names
 * and the sorting; printDiskContentsSheet only formats a finished listing, so it can be given one
 * from elsewhere. A SheetStyle supplies the commands around the sheet and points to one of two
 * layouts, whose entry line is repeated for each directory entry between a fixed head and foot.
 */
#include "print/labels/disk_contents.h"

#include <algorithm>
#include <span>
#include <string>

#include "host/disk_space.h"
#include "host/dos_short_name.h"
#include "kit/number_functions.h"
#include "printer/layout_line.h"
#include "printer/print_job.h"

namespace labels {
namespace {

using namespace printer::notation;

// Search attributes: read-only, hidden, system, directory and archive; no volume label.
constexpr uint8_t listingMask =
    host::faReadOnly | host::faHidden | host::faSystem | host::faDirectory | host::faArchive;
// 1 + 2 + 4 + 16 + 32 = 55; the missing 8 is the volume label.
static_assert(listingMask == 55);

// The head and the entry line are printed with separate arrays, so each enum starts again at 0 and
// its values are valid only in lines of its own kind.
enum HeadValue : uint8_t { diskNumber, diskKind, driveSize, driveFree, headValueCount };
enum EntryValue : uint8_t { entryName, entrySize, entryValueCount };
// Eight digits reach 99999999, enough for the 1474560 bytes of a high-density 3½-inch disk.
constexpr int driveNumberWidth = 8;
constexpr int entrySizeWidth = 9;

struct SheetLayout {
    std::span<const LayoutLine> head;
    LayoutLine entry;  // once per directory entry
    LayoutLine foot;
    std::span<const Op> closing;
};

struct SheetStyle {
    std::span<const Op> before;
    const SheetLayout* layout;
    std::span<const Op> after;
};

// Every line of the sheet is 38 columns wide. The captions below take 20 of them, which leaves 18
// for the value and the text up to the right border.
constexpr std::string_view sheetTop = "┌────────────────────────────────────┐"_cp;
constexpr std::string_view numberCaption = "│ Disketten Nummer: "_cp;
constexpr std::string_view kindCaption = "│ Disketten Art   : "_cp;
constexpr std::string_view sizeCaption = "│ Disketten Größe : "_cp;
constexpr std::string_view freeCaption = "│ Freier Speicher : "_cp;
constexpr std::string_view textEnd = "     │"_cp;
constexpr Op opening[] = {Op::unidirectionalOn};
constexpr LayoutItem top[] = {cmds(opening), text(sheetTop)};
constexpr LayoutItem numberLine[] = {text(numberCaption), value(diskNumber, 12), text(textEnd)};
constexpr LayoutItem kindLine[] = {text(kindCaption), value(diskKind, 12), text(textEnd)};
// 20 + 8 + 10 = 38: the unit takes the place of the blanks that end the number and kind lines.
constexpr LayoutItem sizeLine[] = {text(sizeCaption), value(driveSize, driveNumberWidth), text(" Bytes   │"_cp)};
constexpr LayoutItem freeLine[] = {text(freeCaption), value(driveFree, driveNumberWidth), text(" Bytes   │"_cp)};
constexpr LayoutItem rule[] = {text("├────────────────────────────────────┤"_cp)};
constexpr LayoutItem heading[] = {text("│ Programm - Name            Größe   │"_cp)};
// 1 + 15 + 3 + 9 + 6 + 4 = 38. A short name has at most 12 characters, so it fits its 15 columns
// with room to spare.
constexpr LayoutItem entryLine[] = {text("│"_cp),   value(entryName, 15), text("   "), value(entrySize, entrySizeWidth),
                                    text(" Bytes"), text("   │"_cp)};
constexpr LayoutItem bottom[] = {text("└────────────────────────────────────┘"_cp)};

// Mix: captions bold, values plain, the heading in italics.
constexpr Op mixOpening[] = {Op::printerReset, Op::unidirectionalOn, Op::boldOn, Op::letterQualityOn};
// The reset comes first because it would undo the modes that follow it. It is part of the top line
// here, since the Mix style has no commands before its sheet.
constexpr LayoutItem mixTop[] = {cmds(mixOpening), text(sheetTop)};
// Bold is on from the top line, so each value switches it off and then on again for the border and
// the next caption.
constexpr LayoutItem mixNumberLine[] = {text(numberCaption), cmd(Op::boldOff), value(diskNumber, 12), cmd(Op::boldOn),
                                        text(textEnd)};
constexpr LayoutItem mixKindLine[] = {text(kindCaption), cmd(Op::boldOff), value(diskKind, 12), cmd(Op::boldOn),
                                      text(textEnd)};
constexpr LayoutItem mixSizeLine[] = {text(sizeCaption), cmd(Op::boldOff), value(driveSize, driveNumberWidth),
                                      text(" Bytes"),    cmd(Op::boldOn),  text("   │"_cp)};
constexpr LayoutItem mixFreeLine[] = {text(freeCaption), cmd(Op::boldOff), value(driveFree, driveNumberWidth),
                                      text(" Bytes"),    cmd(Op::boldOn),  text("   │"_cp)};
constexpr LayoutItem mixHeading[] = {text("│"_cp), cmd(Op::italicOn), text(" Programm - Name            Größe  "_cp),
                                     cmd(Op::italicOff), text(" │"_cp)};
// The same 38 columns as the basic entry line; the blanks after the unit are only divided
// differently, so that bold returns just before the border.
constexpr LayoutItem mixEntryLine[] = {
    text("│"_cp),     cmd(Op::boldOff), value(entryName, 15), text("   "), value(entrySize, entrySizeWidth),
    text(" Bytes  "), cmd(Op::boldOn),  text(" │"_cp)};

constexpr LayoutLine basicHead[] = {top, numberLine, kindLine, sizeLine, freeLine, rule, heading, rule};
constexpr LayoutLine mixHead[] = {mixTop, mixNumberLine, mixKindLine, mixSizeLine, mixFreeLine, rule, mixHeading, rule};
// Takes back the one-way printing that both top lines switch on. Printing in one direction keeps
// the vertical borders of successive lines aligned.
constexpr Op closing[] = {Op::bidirectionalOn};
constexpr uint8_t closingFeeds = 5;

constexpr SheetLayout basic{basicHead, entryLine, bottom, closing};
constexpr SheetLayout mix{mixHead, mixEntryLine, bottom, closing};  // bold and LQ stay on

constexpr Op nlqBefore[] = {Op::printerReset, Op::letterQualityOn};
constexpr Op nlqAfter[] = {Op::letterQualityOff};
constexpr Op boldBefore[] = {Op::printerReset, Op::boldOn, Op::doubleStrikeOn};
constexpr Op boldAfter[] = {Op::boldOff, Op::doubleStrikeOff};
// Expanded print doubles the width, so the 38 columns of the sheet take up 76.
constexpr Op wideBefore[] = {Op::printerReset, Op::italicOn, Op::letterQualityOn, Op::boldOn, Op::expandedOn};
constexpr Op wideAfter[] = {Op::italicOff, Op::letterQualityOff, Op::boldOff, Op::expandedOff};
constexpr Op smallBefore[] = {Op::printerReset, Op::condensedOn, Op::italicOn};
constexpr Op smallAfter[] = {Op::condensedOff, Op::italicOff};

// By fontStyle: NLQ, Fett, Breit, Klein, Mix.
constexpr SheetStyle styles[] = {
    {nlqBefore, &basic, nlqAfter},
    {boldBefore, &basic, boldAfter},
    {wideBefore, &basic, wideAfter},
    {smallBefore, &basic, smallAfter},
    {{}, &mix, {}},
};

// "." and ".." first, then by name with case ignored.
void sortByName(std::vector<host::DirEntry>& entries) {
    // The ranks are compared before the names, so the two directory links stay on top even when
    // another name begins with a character that sorts before the dot.
    const auto rank = [](const host::DirEntry& e) { return e.name == "." ? 0 : e.name == ".." ? 1 : 2; };
    // Stable, so names that differ only in case keep the order they had.
    std::stable_sort(entries.begin(), entries.end(), [&](const host::DirEntry& a, const host::DirEntry& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return host::upperCp437(a.name) < host::upperCp437(b.name);
    });
}

}  // namespace

DriveListing readDriveListing(int drive) {
    DriveListing listing;
    listing.size = host::driveSize(drive);
    listing.free = host::driveFree(drive);
    // Drive 1 gives "a:*.*" and drive 2 "b:*.*"; numbers from 1 to 26 give a letter.
    const std::string pattern = std::string(1, static_cast<char>('a' + drive - 1)) + ":*.*";
    host::DirectorySearch search(pattern, listingMask);
    host::DirEntry entry;
    while (search.next(entry)) listing.entries.push_back(entry);
    // A host folder's order is arbitrary (hash order on some file systems) and its names can
    // be long: the sheet lists them by name, case ignored, as the short names DOS would show.
    // Short names are numbered in the order of the host names; the sheet then reads in the
    // order of the names it shows.
    sortByName(listing.entries);
    // names runs parallel to the entries: the short name at index i belongs to entry i. The
    // entries must not be reordered between filling this list and writing the names back.
    std::vector<std::string> names;
    for (const host::DirEntry& e : listing.entries) names.push_back(e.name);
    names = host::shortNames(names);
    for (size_t i = 0; i < names.size(); ++i) listing.entries[i].name = names[i];
    sortByName(listing.entries);
    return listing;
}

bool printDiskContentsSheet(printer::PrintJob& job, const records::DiskContentsData& contents,
                            const DriveListing& listing) {
    // Checked before anything is sent, so an unknown style leaves the job untouched.
    if (contents.fontStyle >= std::size(styles)) return false;
    const SheetStyle& style = styles[contents.fontStyle];
    // Numbers too wide for their columns (a host disk's size) go in K, M, G units, so that
    // the frame stays closed.
    std::string head[headValueCount];
    head[diskNumber] = contents.diskNumber.str();
    head[diskKind] = contents.diskKind.str();
    head[driveSize] = kit::numberInWidth(listing.size, driveNumberWidth);
    head[driveFree] = kit::numberInWidth(listing.free, driveNumberWidth);
    // The order of sending matters: the style's commands enclose the layout, and the layout's
    // closing commands and the paper feed come before the style is switched off.
    printer::send(job, style.before);
    printer::printLines(job, style.layout->head, head);
    // An empty listing gives a sheet with its head and foot only.
    for (const host::DirEntry& entry : listing.entries) {
        if (!job.healthy()) break;  // a long listing stops with the printer
        std::string line[entryValueCount];
        line[entryName] = entry.name;
        line[entrySize] = kit::numberInWidth(entry.size, entrySizeWidth);
        printer::printLine(job, style.layout->entry, line);
    }
    // Sent even when the loop stopped early; the result below still reports the failure. The foot
    // has no value items, so it needs no values.
    printer::printLine(job, style.layout->foot, {});
    printer::send(job, style.layout->closing);
    printer::lineFeeds(job, closingFeeds);
    printer::send(job, style.after);
    return job.healthy();
}

bool printDiskContents(printer::PrintJob& job, const records::DiskContentsData& contents) {
    // The style is tested here as well so that a choice that cannot be printed does not cause the
    // drive to be read first.
    if (contents.drive > 1 || contents.fontStyle >= std::size(styles)) return false;
    // The record counts drives from 0, the drive services from 1.
    return printDiskContentsSheet(job, contents, readDriveListing(contents.drive + 1));
}

}  // namespace labels

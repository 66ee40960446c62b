/*
 * Prints the contents sheet of a disk and compares the bytes sent to the printer with sheets put
 * together here from frame text and printer commands. The first tests pass in a listing made by
 * hand, so the layout is checked without a disk. The MappedDrives tests go the whole way: files
 * are made in fresh directories, a drive map points A: and B: at them, and the printing code reads
 * the drive itself. There the exact bytes are compared only where the host disk's size cannot
 * show; otherwise the output is cut into lines and checked by position.
 */
#include "print/labels/disk_contents.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "host/disk_space.h"
#include "host/drive_map.h"
#include "host/drive_state.h"
#include "print/labels/label_bytes.h"

namespace {

using namespace labeltest;

// Kept without a line end, unlike rule and bottom, because style commands come before it on the
// same line. Its size() also serves as the frame width, since printer text takes one byte per
// column.
const std::string top = "┌────────────────────────────────────┐"_cp;
const std::string rule = line({"├────────────────────────────────────┤"_cp});
const std::string bottom = line({"└────────────────────────────────────┘"_cp});
// These five line ends are the 5u in the line counts below. The first of the five lines is not
// empty, as it holds the bidirectional command.
const std::string feedAtEnd = bidirectionalOn + lineEnds(5);

// Disk "D-0815" of kind "3,5 HD": 1457664 bytes, 730112 free, COMMAND.COM of 512 bytes and
// the subdirectory DOS.
const std::string basic = join({
    line({unidirectionalOn, top}),
    line({"│ Disketten Nummer:       D-0815     │"_cp}),
    line({"│ Disketten Art   :       3,5 HD     │"_cp}),
    line({"│ Disketten Größe :  1457664 Bytes   │"_cp}),
    line({"│ Freier Speicher :   730112 Bytes   │"_cp}),
    rule,
    line({"│ Programm - Name            Größe   │"_cp}),
    rule,
    line({"│    COMMAND.COM         512 Bytes   │"_cp}),  // 38 columns, the frame's width
    line({"│            DOS           0 Bytes   │"_cp}),
    bottom,
    feedAtEnd,
});
// Brings its own reset and style commands, so the style table uses it with nothing around it. Bold
// is switched off just for the values and on again before the frame character. An entry row is 1
// frame column, 15 for the name, 3 blanks, 9 for the size, 8 for the unit and 2 to close, which
// makes 38.
const std::string mix = join({
    line({printerReset, unidirectionalOn, boldOn, letterQualityOn, top}),
    line({"│ Disketten Nummer: "_cp, boldOff, "      D-0815", boldOn, "     │"_cp}),
    line({"│ Disketten Art   : "_cp, boldOff, "      3,5 HD", boldOn, "     │"_cp}),
    line({"│ Disketten Größe : "_cp, boldOff, " 1457664 Bytes", boldOn, "   │"_cp}),
    line({"│ Freier Speicher : "_cp, boldOff, "  730112 Bytes", boldOn, "   │"_cp}),
    rule,
    line({"│"_cp, italicOn, " Programm - Name            Größe  "_cp, italicOff, " │"_cp}),
    rule,
    line({"│"_cp, boldOff, "    COMMAND.COM", "   ", "      512", " Bytes  ", boldOn, " │"_cp}),
    line({"│"_cp, boldOff, "            DOS", "   ", "        0", " Bytes  ", boldOn, " │"_cp}),
    bottom,
    feedAtEnd,
});

// The same drive that basic and mix describe; a change here needs the same change in both. The
// directory gets no size, and its row is expected to show 0 Bytes.
labels::DriveListing floppy() {
    labels::DriveListing listing;
    listing.size = 1457664;
    listing.free = 730112;
    host::DirEntry command;
    command.name = "COMMAND.COM";
    command.size = 512;
    host::DirEntry dos;
    dos.name = "DOS";
    dos.attributes = host::faDirectory;
    listing.entries = {command, dos};
    return listing;
}

class DiskContents : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        sheet.diskNumber = "D-0815";
        sheet.diskKind = "3,5 HD";
    }
    records::DiskContentsData sheet;
};

// The listing is passed in, so the five styles differ in nothing but their commands. A style
// number past the last one must return false and send nothing, not even the printer reset.
TEST_F(DiskContents, EveryStylePrintsTheSheetOnce) {
    struct Case {
        records::Choice fontStyle;
        std::string expected;
    };
    // Styles 0 to 3 wrap the same basic sheet. Their commands are switched off in the order they
    // were switched on, not in reverse, and since whole strings are compared, that order counts.
    const Case cases[] = {
        {0, printerReset + letterQualityOn + basic + letterQualityOff},
        {1, printerReset + boldOn + doubleStrikeOn + basic + boldOff + doubleStrikeOff},
        {2, join({printerReset, italicOn, letterQualityOn, boldOn, expandedOn, basic, italicOff, letterQualityOff,
                  boldOff, expandedOff})},
        {3, printerReset + condensedOn + italicOn + basic + condensedOff + italicOff},
        {4, mix},  // bold and letter quality stay on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontStyle);
        // Starts the output afresh, so that printed() holds the bytes of this style alone.
        restart();
        sheet.fontStyle = c.fontStyle;
        EXPECT_TRUE(labels::printDiskContentsSheet(job, sheet, floppy()));
        EXPECT_EQ(printed(), c.expected);
    }
    restart();
    sheet.fontStyle = 5;
    EXPECT_FALSE(labels::printDiskContentsSheet(job, sheet, floppy()));
    EXPECT_EQ(printed(), "");
}

// What a drive prints when it has no entries, for given size and free lines.
std::string emptySheet(const std::string& size8, const std::string& free8) {
    // Both arguments must be exactly 8 characters, padded on the left: 20 columns of caption, 8 of
    // number and 10 of unit and frame give the 38 of the frame.
    return join({
        line({unidirectionalOn, top}),
        line({"│ Disketten Nummer:       D-0815     │"_cp}),
        line({"│ Disketten Art   :       3,5 HD     │"_cp}),
        line({"│ Disketten Größe : "_cp, size8, " Bytes   │"_cp}),
        line({"│ Freier Speicher : "_cp, free8, " Bytes   │"_cp}),
        rule,
        line({"│ Programm - Name            Größe   │"_cp}),
        rule,
        bottom,
        feedAtEnd,
    });
}

// With no entries the closing line follows directly on the rule under the column heading, with no
// blank row between them.
TEST_F(DiskContents, EmptyListingPrintsTheHeadAndTheClosingLine) {
    sheet.fontStyle = 0;
    labels::DriveListing listing;
    listing.size = 1457664;
    listing.free = 1457664;
    ASSERT_TRUE(labels::printDiskContentsSheet(job, sheet, listing));
    EXPECT_EQ(printed(), printerReset + letterQualityOn + emptySheet(" 1457664", " 1457664") + letterQualityOff);
}

// Drives A: and B: on two fresh directories.
class MappedDrives : public DiskContents {
protected:
    void SetUp() override {
        DiskContents::SetUp();
        std::filesystem::create_directories(path("a"));
        std::filesystem::create_directories(path("b"));
        map.setRoot('A', path("a"));
        map.setRoot('B', path("b"));
        host::useDriveMap(map);
        sheet.fontStyle = 0;
    }
    // The drive map is set for the whole process, so an empty one replaces it before the
    // directories go; later tests then do not find these drives.
    void TearDown() override {
        host::useDriveMap(host::DriveMap{});
        DiskContents::TearDown();
    }
    // The stream is a temporary and closes at the end of the statement, so the full size is on
    // disk before a listing is read. It creates no directories; the parent of rel must exist
    // already.
    void makeFile(const std::string& rel, size_t bytes) {
        std::ofstream(path(rel), std::ios::binary) << std::string(bytes, 'x');
    }
    std::vector<std::string> printedLines() {
        std::vector<std::string> lines;
        const std::string bytes = printed();
        // Each step cuts at the next line end and goes on two bytes behind it. Bytes after the
        // last line end are dropped, so the letter quality command that closes style 0 never
        // counts as a line.
        for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(bytes.substr(at, end - at));
        return lines;
    }
    host::DriveMap map;
};

TEST_F(MappedDrives, EntriesComeInNameOrderWithTheirSizes) {
    makeFile("a/COMMAND.COM", 512);
    makeFile("a/.hidden", 3);
    makeFile("a/AUTOEXEC.BAT", 1234567);
    std::filesystem::create_directories(path("a/DOS"));
    makeFile("a/DOS/inside.txt", 10);  // only the drive's own directory is listed
    makeFile("b/OTHER.TXT", 1);

    // Drives are counted from 1 here but from 0 in sheet.drive: this 1 is A:, while sheet.drive =
    // 1 below is B:.
    const labels::DriveListing listing = labels::readDriveListing(1);
    ASSERT_EQ(listing.entries.size(), 4u);
    EXPECT_EQ(listing.size, host::driveSize(1));
    EXPECT_GT(listing.size, 0);

    ASSERT_TRUE(labels::printDiskContents(job, sheet));
    const std::vector<std::string> lines = printedLines();
    // 8 lines down to the second rule, 4 entries, the closing line and 5 for the feed. The first
    // entry is therefore lines[8] and the closing line lines[12].
    ASSERT_EQ(lines.size(), 8u + 4u + 1u + 5u);
    // ".hidden" is no 8.3 name: it shows as DOS would list it
    const std::string expected[] = {
        "│   AUTOEXEC.BAT     1234567 Bytes   │"_cp,
        "│    COMMAND.COM         512 Bytes   │"_cp,
        "│            DOS           0 Bytes   │"_cp,
        "│       HIDDEN~1           3 Bytes   │"_cp,
    };
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(lines[8 + i], expected[i]) << i;
    EXPECT_EQ(lines[12], bottom.substr(0, bottom.size() - 2));
}

// A drive that is a folder on a large host disk, with long host names.
TEST_F(MappedDrives, AHostFolderKeepsEveryFrameLineAtTheFramesWidth) {
    // Ignoring case puts Zebra.txt last, where plain byte order would put it before alpha.TXT. The
    // digits in names compare as characters, so big100.bin comes before big99.bin.
    makeFile("a/rechnung_april.txt", 1);
    makeFile("a/rechnung_märz.txt", 2);  // UTF-8 on the host
    makeFile("a/Zebra.txt", 3);
    makeFile("a/alpha.TXT", 5);
    // 8 and 9 digits: the second number fills the size column of an entry completely.
    for (const auto& [name, size] : {std::pair{"a/big99.bin", 99999999}, std::pair{"a/big100.bin", 100000000}}) {
        makeFile(name, 0);
        std::filesystem::resize_file(path(name), size);  // sparse: no disk space taken
    }
    ASSERT_TRUE(labels::printDiskContents(job, sheet));
    const std::vector<std::string> lines = printedLines();
    ASSERT_EQ(lines.size(), 8u + 6u + 1u + 5u);
    // name order with case ignored; names that are no 8.3 name shortened, never alike
    const std::string entries[] = {
        "│      alpha.TXT           5 Bytes   │"_cp, "│     big100.bin   100000000 Bytes   │"_cp,
        "│      big99.bin    99999999 Bytes   │"_cp, "│   RECHNU~1.TXT           1 Bytes   │"_cp,
        "│   RECHNU~2.TXT           2 Bytes   │"_cp, "│      Zebra.txt           3 Bytes   │"_cp,
    };
    for (size_t i = 0; i < std::size(entries); ++i) EXPECT_EQ(lines[8 + i], entries[i]) << i;
    // the frame: every line of the sheet is as wide as its top line, the drive's numbers too
    const size_t frameWidth = top.size();
    EXPECT_TRUE(lines[0].ends_with(top));  // after the style's commands
    // Index 14 is the closing line, 8 head lines plus 6 entries. The feed lines after it have no
    // frame and are left out.
    for (size_t i = 1; i < 15; ++i) EXPECT_EQ(lines[i].size(), frameWidth) << i << ": " << lines[i];
    EXPECT_EQ(lines[3].substr(lines[3].size() - 10), " Bytes   │"_cp);
}

TEST_F(MappedDrives, DriveBListsItsOwnDirectoryAndAnEmptyOneOnlyTheFrame) {
    makeFile("a/COMMAND.COM", 512);
    sheet.drive = 1;
    ASSERT_TRUE(labels::printDiskContents(job, sheet));
    const std::vector<std::string> lines = printedLines();
    ASSERT_EQ(lines.size(), 8u + 1u + 5u);
    // the host disk's size fits the 8 columns (in K, M or G when wider), the frame stays whole
    const std::string caption = "│ Disketten Größe : "_cp;
    // The number itself depends on the disk the test runs on, so just the caption and the width of
    // the line are compared.
    EXPECT_EQ(lines[3].substr(0, caption.size()), caption);
    EXPECT_EQ(lines[3].size(), top.size());
    EXPECT_EQ(lines[8], bottom.substr(0, bottom.size() - 2));
}

TEST_F(MappedDrives, ADriveThatCannotTellPrintsMinusOne) {
    map.setRoot('B', "");  // unmapped
    // The changed map is handed over again, so the test does not depend on whether the host keeps
    // a copy of it.
    host::useDriveMap(map);
    sheet.drive = 1;
    ASSERT_TRUE(labels::printDiskContents(job, sheet));
    // A drive without an answer is no failure: the call returns true and prints a full frame with
    // -1 for both size and free space.
    EXPECT_EQ(printed(), printerReset + letterQualityOn + emptySheet("      -1", "      -1") + letterQualityOff);

    // A drive whose directory has gone answers the same way.
    restart();
    std::filesystem::remove_all(path("a"));
    sheet.drive = 0;
    ASSERT_TRUE(labels::printDiskContents(job, sheet));
    EXPECT_EQ(printed(), printerReset + letterQualityOn + emptySheet("      -1", "      -1") + letterQualityOff);
}

// The choice counts from 0, so 2 is the first value with no drive behind it. It is refused before
// a single byte goes out.
TEST_F(MappedDrives, ADriveChoiceBeyondBPrintsNothing) {
    sheet.drive = 2;
    EXPECT_FALSE(labels::printDiskContents(job, sheet));
    EXPECT_EQ(printed(), "");
}

}  // namespace

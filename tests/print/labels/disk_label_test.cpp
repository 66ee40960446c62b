/*
 * Prints labels for 3½-inch and 5¼-inch disks and compares the bytes with labels built here from
 * shared blocks of lines. A print call takes a record and a number of copies, and returns how many
 * copies it printed. Style commands either surround the whole run once or belong to every copy,
 * and the expected strings keep these two cases apart. Further tests cover the gap between labels,
 * overlong numbers, the date, odd copy counts and a printer that refuses data. Where a test prints
 * more than once, it ends the job, removes the output file and begins a new job in between.
 */
#include "print/labels/disk_label.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/clock.h"
#include "print/labels/label_bytes.h"

namespace {

using namespace labeltest;

// Sent at the start of each copy in the mixed and long styles. Bold is missing here because it is
// switched on field by field; mixClosing still sends boldOff.
const std::string mixOpening =
    join({slowPrintOn, unidirectionalOn, condensedOff, italicOn, doubleStrikeOn, letterQualityOn});
const std::string basicClosing = join({slowPrintOff, bidirectionalOn});
const std::string mixClosing =
    join({condensedOn, italicOff, boldOff, doubleStrikeOff, letterQualityOff, slowPrintOff, bidirectionalOn});

// The 3½-inch label of the fixture's record: number 4711, program "ZAK", version
// "Version 7.0", note "(c) 1993 M. Muster", HD, printed on 7 July 1993.
const std::string disk35 = join({
    line({"│   █▒▒▒▒▒▒█  D  │ ZAK 7.0 │"_cp}),
    line({"│   █▒▒▒▒▒▒█  I  ├─────────┤"_cp}),
    line({"│   ██▀▀▀▀██  S  │ 3½\"  HD │"_cp}),
    line({"│   ██ █  ██  K  ├─────────┤"_cp}),
    line({"│   ▀▀────▀▀     │    4711 │"_cp}),
    line({"├────────────────┴─────────┤"_cp}),
});
// Bold ends before the blank and the frame character, so the frame keeps its normal weight. The
// text is right-aligned in 25 columns, which with the frame gives 28.
const std::string boldFields35 = join({
    line({"│"_cp, boldOn, "                      ZAK", boldOff, " │"_cp}),
    line({"│"_cp, boldOn, "              Version 7.0", boldOff, " │"_cp}),
});
const std::string boldDate35 = line({"│"_cp, boldOn, "   Datum:  7. 7.1993", boldOff, "      │"_cp});
const std::string rule35 = line({"├──────────────────────────┤"_cp});
const std::string bottom35 = line({"╘══════════════════════════╛"_cp});

const std::string basic35 = join({
    line({slowPrintOn, unidirectionalOn, "╒════════════════╤═════════╕"_cp}),
    disk35,
    line({"│                      ZAK │"_cp}),
    line({"│              Version 7.0 │"_cp}),
    rule35,
    line({"│       (c) 1993 M. Muster │"_cp}),
    rule35,
    line({"│   Datum:  7. 7.1993      │"_cp}),
    bottom35,
    "\r\n",
    basicClosing,
});
const std::string mix35 = join({
    line({mixOpening, "╒════════════════╤═════════╕"_cp}),
    disk35,
    boldFields35,
    rule35,
    line({"│       (c) 1993 M. Muster │"_cp}),
    rule35,
    boldDate35,
    bottom35,
    "\r\n",
    mixClosing,
});
const std::string long35 = join({
    line({mixOpening, "╒══════════════════════════╕"_cp}),
    line(
        {"│           "_cp, boldOn, subscriptOn, "Schreiben Ein »"_cp, letterQualityOn, boldOff, subscriptOff, "│"_cp}),
    line({"│           "_cp, boldOn, superscriptOn, "Schreiben Aus »"_cp, letterQualityOn, boldOff, superscriptOff,
          "│"_cp}),
    line({"╞════════════════╤═════════╡"_cp}),
    disk35,
    boldFields35,
    rule35,
    line({"│"_cp, boldOn, subscriptOn, "       (c) 1993 M. Muster", boldOff, subscriptOff, " │"_cp}),
    rule35,
    boldDate35,
    bottom35,
    "\r\n",
    mixClosing,
});

// The 5¼-inch label of the same record.
const std::string body525 = join({
    line({"╟───────┴──────────┴───────╢"_cp}),
});
// Ends with two empty lines, one more than the 3½-inch label. A label gap of 1 takes one away from
// either size.
const std::string tail525 = join({
    line({"╟──────────────────────────╢"_cp}),
    line({"║       (c) 1993 M. Muster ║"_cp}),
    line({"╙──────────────────────────╜"_cp}),
    "\r\n\r\n",
});
// The top row has 7 columns for the disk type, 10 for the date and 7 for the number.
const std::string basic525 = join({
    line({slowPrintOn, unidirectionalOn, "╓───────┬──────────┬───────╖"_cp}),
    line({"║5¼\" HD │ 7. 7.1993│   4711║"_cp}),
    body525,
    line({"║                      ZAK ║"_cp}),
    line({"║              Version 7.0 ║"_cp}),
    tail525,
    basicClosing,
});
const std::string mix525 = join({
    line({mixOpening, "╓───────┬──────────┬───────╖"_cp}),
    line({"║"_cp, boldOn, "5¼\" HD "_cp, boldOff, "│ 7. 7.1993│   4711║"_cp}),
    body525,
    line({"║"_cp, boldOn, "                      ZAK", boldOff, " ║"_cp}),
    line({"║"_cp, boldOn, "              Version 7.0", boldOff, " ║"_cp}),
    tail525,
    mixClosing,
});

// The shared print job on 7 July 1993, a minute before midnight.
class DiskLabel : public LabelTest {
protected:
    // Changes just the hour and minute of the fixture's clock; the labels must still show 7 July
    // so close to the end of the day.
    void SetUp() override {
        LabelTest::SetUp();
        host::LocalTime lateEvening = clock.now();
        lateEvening.hour = 23;
        lateEvening.minute = 59;
        clock.setNow(lateEvening);
        label.number = "4711";
        label.programName = "ZAK";
        label.programVersion = "Version 7.0";
        label.copyrightNote = "(c) 1993 M. Muster";
    }

    // The label functions count down the variable they are given. Here that is this function's own
    // copy, so callers can pass a plain number.
    int64_t print(bool fiveAndAQuarter, double copies) {
        return fiveAndAQuarter ? labels::printDiskLabel525(job, label, copies)
                               : labels::printDiskLabel35(job, label, copies);
    }

    // One record serves both label sizes; print() passes it to either function.
    records::DiskLabel525Data label;
};

TEST_F(DiskLabel, EveryStyleSendsItsCommandsOnceAroundThreeCopies) {
    // before and after are expected once for the whole run, copy once for each label. In the mixed
    // and long styles before and after are empty, because their commands are part of copy.
    struct Case {
        const char* name;
        bool fiveAndAQuarter;
        records::Choice styleSize;
        std::string before, copy, after;
    };
    // Number 4 means a different style for each size: the long label for 3½ inches, condensed
    // print for 5¼ inches. That one alone starts with condensedOn and ends with condensedOff; the
    // others without commands in the copy do the reverse.
    const Case cases[] = {
        {"3.5 NLQ", false, 0, condensedOff + letterQualityOn, basic35, letterQualityOff + condensedOn},
        {"3.5 Fett", false, 1, condensedOff + boldOn, basic35, boldOff + condensedOn},
        {"3.5 Mix", false, 2, "", mix35, ""},
        {"3.5 Normal", false, 3, condensedOff, basic35, condensedOn},
        {"3.5 Lang", false, 4, "", long35, ""},
        {"5.25 NLQ", true, 0, condensedOff + letterQualityOn, basic525, letterQualityOff + condensedOn},
        {"5.25 Fett", true, 1, condensedOff + boldOn, basic525, boldOff + condensedOn},
        {"5.25 Mix", true, 2, "", mix525, ""},
        {"5.25 Normal", true, 3, condensedOff, basic525, condensedOn},
        {"5.25 Klein", true, 4, condensedOn, basic525, condensedOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file between two jobs leaves printed() with the output of this case alone.
        ASSERT_TRUE(port->endJob());
        std::filesystem::remove(file());
        ASSERT_TRUE(port->beginJob());
        label.styleSize = c.styleSize;
        EXPECT_EQ(print(c.fiveAndAQuarter, 3), 3);
        EXPECT_EQ(printed(), c.before + times(3, c.copy) + c.after);
    }
}

TEST_F(DiskLabel, NarrowLabelGapLeavesOneEmptyLineLess) {
    label.styleSize = 3;
    label.labelGap = 1;
    print(false, 1);
    const std::string end35 = bottom35 + basicClosing + condensedOn;
    // size() is unsigned: with shorter output the subtraction below would wrap around and substr
    // would throw, so the test stops here first.
    ASSERT_GE(printed().size(), end35.size());
    EXPECT_EQ(printed().substr(printed().size() - end35.size()), end35);

    ASSERT_TRUE(port->endJob());
    std::filesystem::remove(file());
    ASSERT_TRUE(port->beginJob());
    print(true, 1);
    // One empty line is left after the bottom border, where tail525 has two.
    const std::string end525 = line({"╙──────────────────────────╜"_cp}) + "\r\n" + basicClosing + condensedOn;
    ASSERT_GE(printed().size(), end525.size());
    EXPECT_EQ(printed().substr(printed().size() - end525.size()), end525);
}

bool contains(const std::string& bytes, const std::string& part) { return bytes.find(part) != std::string::npos; }

TEST_F(DiskLabel, DiskTypeAndLongNumberShowInTheirLines) {
    label.styleSize = 3;
    label.diskType = 1;
    // Eight digits fill the 8-column number field of the 3½-inch label exactly, but the 5¼-inch
    // field has 7. The number is printed whole there and not cut.
    label.number = "12345678";
    print(false, 1);
    EXPECT_TRUE(contains(printed(), line({"│   ██▀▀▀▀██  S  │ 3½\"  DD │"_cp})));
    EXPECT_TRUE(contains(printed(), line({"│   ▀▀────▀▀     │12345678 │"_cp})));  // fits

    ASSERT_TRUE(port->endJob());
    std::filesystem::remove(file());
    ASSERT_TRUE(port->beginJob());
    print(true, 1);
    // One column too many: the closing ║ moves right.
    EXPECT_TRUE(contains(printed(), line({"║5¼\" DD │ 7. 7.1993│12345678║"_cp})));
}

// A clock whose day moves on each time the date is asked for.
class RunningDays : public host::Clock {
public:
    int64_t monotonicMs() override { return 0; }
    host::LocalTime now() override {
        host::LocalTime t;
        t.year = 1993;
        t.month = 12;
        // The first call gives the 24th, the second would give the 25th. A date read anew for each
        // copy would therefore show in the output as well as in the counter.
        t.day = 24 + reads++;
        return t;
    }
    void sleepMs(int) override {}
    int reads = 0;
};

TEST_F(DiskLabel, DateIsReadOnceForAllCopies) {
    RunningDays days;
    host::setClock(&days);
    label.styleSize = 3;
    print(true, 3);
    EXPECT_EQ(days.reads, 1);
    const std::string head = line({"║5¼\" HD │24.12.1993│   4711║"_cp});
    size_t found = 0;
    for (size_t at = printed().find(head); at != std::string::npos; at = printed().find(head, at + 1)) ++found;
    EXPECT_EQ(found, 3u);
}

// At least one label comes out even for 0 or -1, and 2.5 gives three. The caller's count ends at
// exactly 0, not at -0.5 as plain counting down from 2.5 would leave it.
TEST_F(DiskLabel, CountsThatAreNotWholeStillEnd) {
    label.styleSize = 2;
    struct Case {
        double count;
        int64_t copies;
    };
    for (const Case& c : {Case{0, 1}, Case{-1, 1}, Case{2.5, 3}}) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(port->endJob());
        std::filesystem::remove(file());
        ASSERT_TRUE(port->beginJob());
        // The function changes its count argument and c is const, so it gets a variable that can
        // be checked afterwards. print() would hide that change.
        double count = c.count;
        EXPECT_EQ(labels::printDiskLabel35(job, label, count), c.copies);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(printed(), times(static_cast<int>(c.copies), mix35));
    }
}

TEST_F(DiskLabel, StyleWithoutALayoutPrintsNothing) {
    label.styleSize = 5;
    EXPECT_EQ(print(false, 2), 0);
    EXPECT_EQ(printed(), "");
}

TEST_F(DiskLabel, RefusingPrinterEndsTheCopiesAtOnce) {
    // On Linux each write to this device fails as if the disk were full. Of the 1000 copies asked
    // for none is counted, and ending the job reports the failure too.
    host::PrinterPort full("/dev/full");
    host::setPrinterPort(&full);
    job = printer::PrintJob(full);  // the job on the port in use
    ASSERT_TRUE(full.beginJob());
    label.styleSize = 0;
    EXPECT_EQ(print(false, 1000), 0);
    EXPECT_FALSE(full.endJob());
    // The port above is local to this test, so the fixture's port and a job on it are put back
    // before it goes out of scope.
    host::setPrinterPort(port.get());
    job = printer::PrintJob(*port);
}

TEST(DiskTypeText, HdForTheFirstChoiceDdForTheSecond) {
    EXPECT_EQ(labels::diskTypeText(0), "HD");
    EXPECT_EQ(labels::diskTypeText(1), "DD");
}

}  // namespace

// Where each copy begins, told to the port beside the bytes: the bytes are those a plain
// printer gets, and each mark names the label kind's size.
#include <gtest/gtest.h>

#include <functional>

#include "host/printer_port.h"
#include "print/labels/barcode_label.h"
#include "print/labels/cassette_inlay.h"
#include "print/labels/disk_label.h"
#include "print/labels/envelope.h"
#include "print/labels/folder_label.h"
#include "print/labels/label_bytes.h"
#include "print/labels/letter_label.h"
#include "print/labels/school_label.h"
#include "print/labels/sender_tag.h"
#include "print/labels/vhs_label.h"
#include "printer/recording_target.h"

namespace {

using namespace labeltest;

using printertest::recording;
using printertest::recordingPrefix;

// Runs each print twice, first to the fixture's plain port and then to a recording one, so that
// the bytes of the first can be compared with the bytes and marks of the second.
class CopyMarks : public LabelTest {
protected:
    // Once for the whole suite, before the first test opens a port with the recording prefix.
    static void SetUpTestSuite() { printertest::serveRecordingTargets(); }
    // The job on a plain file, and the same job on the recording target.
    std::string printedPlainly(const std::function<void(printer::PrintJob&)>& print) {
        // The callback is called twice and has to print the same both times. A copy count must
        // therefore be created inside it: one kept outside could already be counted down to zero
        // at the second call.
        restart();
        print(job);
        // The job is ended before its bytes are taken, so both sides of the comparison cover a
        // finished job.
        EXPECT_TRUE(port->endJob());
        std::string plain = printed();
        host::PrinterPort marked{std::string(recordingPrefix)};
        EXPECT_TRUE(marked.beginJob());
        printer::PrintJob markedJob{marked};
        print(markedJob);
        EXPECT_TRUE(marked.endJob());
        // Leaves the fixture with an open job, as it was on entry, so that another call or the end
        // of the test finds the state it expects.
        EXPECT_TRUE(port->beginJob());
        return plain;
    }
};

TEST_F(CopyMarks, EachCopyIsMarkedWithItsLabelSizeAndNoByteChanges) {
    // These records are shared by all the cases through references. Fields left unset print as
    // empty ones, which is enough here, as only marks and bytes are compared.
    records::LetterLabelData letter;
    letter.name = "Max Mustermann";
    records::LetterLabelSenderData sent;
    sent.name = "Max";
    records::SenderTagData tag;
    tag.name = "Erika";
    records::DiskLabel35Data disk35;
    disk35.programName = "Programm";
    records::DiskLabel525Data disk525;
    records::SchoolLabelData school;
    school.name = "Anna";
    records::BarcodeLabelData barcode;
    barcode.articleNumber = "1234";
    records::CassetteInlay1Data inlay1;
    records::CassetteInlay2Data inlay2;
    records::FolderLabelData folder;
    folder.line1 = "Ordner";
    records::EnvelopeData envelope;
    records::LongVhsLabelData longVhs;
    records::VhsLabelData vhs;
    struct Case {
        const char* kind;
        // Kinds printed one at a time leave the second parameter unused and have 1 in copies.
        std::function<void(printer::PrintJob&, double&)> print;  // with the copies asked for
        int copies;
        int widthMm, heightMm;
    };
    // Where the size depends on the style, the callback sets the style itself, at the moment of
    // printing. Set while the table is built, the last value would hold for both cases: the
    // 3.5-inch label is 59 mm high in style 0 and 70 mm in style 4, from the same record. An
    // envelope still gets its one mark, with 0 by 0 for the size.
    const Case cases[] = {
        {"letter label", [&](printer::PrintJob& j, double& n) { labels::printLetterLabel(j, letter, n); }, 3, 89, 36},
        {"letter label with sender",
         [&](printer::PrintJob& j, double& n) { labels::printLetterLabelSender(j, sent, n); }, 2, 89, 36},
        {"sender tag", [&](printer::PrintJob& j, double& n) { labels::printSenderTag(j, tag, n); }, 2, 48, 19},
        {"3.5-inch disk",
         [&](printer::PrintJob& j, double& n) {
             disk35.styleSize = 0;
             labels::printDiskLabel35(j, disk35, n);
         },
         2, 71, 59},
        {"3.5-inch disk, long",
         [&](printer::PrintJob& j, double& n) {
             disk35.styleSize = 4;
             labels::printDiskLabel35(j, disk35, n);
         },
         2, 71, 70},
        {"5.25-inch disk",
         [&](printer::PrintJob& j, double& n) {
             disk525.styleSize = 1;
             labels::printDiskLabel525(j, disk525, n);
         },
         2, 89, 36},
        {"5.25-inch disk, small",
         [&](printer::PrintJob& j, double& n) {
             disk525.styleSize = 4;
             labels::printDiskLabel525(j, disk525, n);
         },
         2, 49, 36},
        {"exercise book",
         [&](printer::PrintJob& j, double& n) {
             school.styleSize = 0;
             labels::printSchoolLabel(j, school, n);
         },
         2, 105, 38},
        {"exercise book, small",
         [&](printer::PrintJob& j, double& n) {
             school.styleSize = 1;
             labels::printSchoolLabel(j, school, n);
         },
         2, 59, 38},
        {"bar code 89 x 19",
         [&](printer::PrintJob& j, double& n) {
             barcode.labelSize = 0;
             labels::printBarcodeLabel(j, barcode, n);
         },
         2, 89, 19},
        {"bar code 140 x 99",
         [&](printer::PrintJob& j, double& n) {
             barcode.labelSize = 5;
             labels::printBarcodeLabel(j, barcode, n);
         },
         2, 140, 99},
        {"cassette inlay 1", [&](printer::PrintJob& j, double& n) { labels::printCassetteInlay1(j, inlay1, n); }, 2, 89,
         48},
        {"cassette inlay 2", [&](printer::PrintJob& j, double& n) { labels::printCassetteInlay2(j, inlay2, n); }, 2,
         112, 93},
        {"folder spine", [&](printer::PrintJob& j, double&) { labels::printFolderLabel(j, folder); }, 1, 33, 123},
        {"long video", [&](printer::PrintJob& j, double&) { labels::printLongVhsLabel(j, longVhs); }, 1, 148, 19},
        {"video",
         [&](printer::PrintJob& j, double&) {
             vhs.styleSize = 0;
             labels::printVhsLabel(j, vhs);
         },
         1, 79, 48},
        {"video, small",
         [&](printer::PrintJob& j, double&) {
             vhs.styleSize = 4;
             labels::printVhsLabel(j, vhs);
         },
         1, 48, 48},
        {"envelope, no size of its own", [&](printer::PrintJob& j, double&) { labels::printEnvelope(j, envelope); }, 1,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string plain = printedPlainly([&](printer::PrintJob& j) {
            // Created anew for each of the two runs, since the print functions count it down.
            double copies = c.copies;
            c.print(j, copies);
        });
        EXPECT_EQ(recording().bytes, plain);
        // Fatal, as the loop below has nothing sensible to compare when the number is wrong. It
        // also shows that marks don't pile up from one case to the next.
        ASSERT_EQ(recording().marks.size(), static_cast<size_t>(c.copies));
        for (size_t i = 0; i < recording().marks.size(); ++i) {
            const host::CopyMark& m = recording().marks[i];
            EXPECT_EQ(m.widthMm, c.widthMm);
            EXPECT_EQ(m.heightMm, c.heightMm);
            // A mark stands before the bytes of its copy, so one at the very end of the job would
            // belong to no copy.
            EXPECT_LT(m.offset, plain.size());
            // Every copy prints the same bytes: from one mark to the next, they repeat.
            if (i > 0) {
                // The distance between two marks is the length of the earlier copy. The later copy
                // is compared over just that length, so commands that close the whole job after
                // the last copy don't disturb the check. If the last copy were shorter and nothing
                // followed it, substr would return less and the comparison would fail.
                const uint64_t length = m.offset - recording().marks[i - 1].offset;
                EXPECT_GT(length, 0u);
                EXPECT_EQ(plain.substr(m.offset, length), plain.substr(recording().marks[i - 1].offset, length));
            }
        }
    }
}

// The letter label's marks, counted out from its bytes: the style's command, then 9 lines a copy.
TEST_F(CopyMarks, LetterLabelCopiesBeginAfterTheStyleCommandsAndEachOther) {
    // The style is left at its default, for which condensedOff is the only command expected before
    // the first copy.
    records::LetterLabelData letter;
    letter.salutation = "Herrn";
    printedPlainly([&](printer::PrintJob& j) {
        double copies = 3;
        labels::printLetterLabel(j, letter, copies);
    });
    // Only the salutation is filled: its line has 7 bytes, the other eight lines give 8 * 2 = 16
    // for their line ends, and the two underline commands are added to these 23.
    const size_t copyLength = line({"Herrn"}).size() + 8 * 2 + underlineOn.size() + underlineOff.size();
    ASSERT_EQ(recording().marks.size(), 3u);
    // The first mark comes after the style command, not at offset 0, and the next ones follow at a
    // distance of one copy each.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(recording().marks[i].offset, condensedOff.size() + i * copyLength);
    // The second copy starts straight with its text, which shows that no style command is repeated
    // between copies.
    EXPECT_EQ(recording().bytes.substr(recording().marks[1].offset, 7), "Herrn\r\n");
}

// A port that files nothing and places nothing takes the marks and sends nothing for them.
TEST_F(CopyMarks, APlainPortSendsNothingForAMark) {
    // The mark is given once to the port directly and once through the job, so both ways are
    // covered.
    port->markCopy(89, 36);
    job.markCopy({89, 36});
    // Ended first, so that bytes held back until the end of the job would show up in printed()
    // too. The job is opened again below to leave the fixture as it was.
    ASSERT_TRUE(port->endJob());
    EXPECT_EQ(printed(), "");
    ASSERT_TRUE(port->beginJob());
}

}  // namespace

/*
 * Runs the print commands on a headless screen and checks both what the operator sees and which
 * bytes reach the printer, here a file in a scratch folder. The dialogue is queued first, one
 * script step per dialog or box in the order they must appear; the command is then called and
 * works through the steps while it runs. Afterwards the port file, the recorded tones and, in many
 * tests, an empty script show whether the flow was right. The last tests swap the plain file for a
 * "pdf:" target, whose renderer hands finished jobs to the fixture.
 */
#include "labelcore/print_job_frame.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/entry_dialog.h"
#include "dialogs/input_field.h"
#include "disk_label_job.h"
#include "host/file_bytes.h"
#include "host/file_size_limit.h"
#include "host/printer_port.h"
#include "host/scratch_directory.h"
#include "host/tone.h"
#include "labelcore/command_procedures.h"
#include "printer/printer_command_table.h"
#include "records/records.h"
#include "shell/help_file_location.h"
#include "shell/message_boxes.h"
#include "shell/shell_fixture.h"
#include "shell/shell_operations.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"
#include "ui/desktop.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;
using namespace dialogs;
using namespace records;
using namespace labelcoretest;

// A headless shell on a printer port of its own: a file in a fresh folder that is also the
// current directory. Tones are recorded instead of sounded.
class PrintFrame : public shelltest::ShellFixture {
protected:
    // The folder must exist before usePort names a file in it. The records are reached without an
    // object and so outlive a test, hence the start-up values are put in before each one.
    void SetUp() override {
        ShellFixture::SetUp();
        dir = scratch.emplace("print_frame").path();
        usePort(dir / "LPT1.PRN");
        printer::resetPrinterCommands();
        setStartupDefaults();
        host::setBellHook([this](int hz, int ms) { tones.emplace_back(hz, ms); });
    }
    // The wait box goes first, because a test may end with it open. The bell hook holds this and
    // the installed port pointer refers to port, so both are taken out before what they point to
    // goes. The port is dropped before the folder that holds its file.
    void TearDown() override {
        shell::closeWaitBox();
        host::setBellHook(nullptr);
        host::setPrinterPort(nullptr);
        port.reset();
        scratch.reset();
        setStartupDefaults();
        ShellFixture::TearDown();
    }
    // Also called in the middle of a test to move to another target. The old port is uninstalled
    // first, because the assignment to port destroys it and the installed pointer would dangle.
    // portFile moves along, so printed() reads the new target.
    void usePort(const fs::path& target) {
        host::setPrinterPort(nullptr);
        port = std::make_unique<host::PrinterPort>(target.string());
        host::setPrinterPort(port.get());
        portFile = target;
    }
    // Gives everything in the file, not just the last job: jobs are appended, so tests either
    // expect them one behind the other or remove the file between cases.
    std::string printed() const { return hosttest::contents(portFile); }
    // The entry dialog now running on the desktop, or nullptr.
    EntryDialog* entryDialog() const {
        // Takes the first child that is an EntryDialog; message boxes and other views fail the
        // cast and are passed over.
        for (ui::View* v : app->desktop()->children())
            if (auto* d = dynamic_cast<EntryDialog*>(v)) return d;
        return nullptr;
    }
    // Asserts, while a box waits, that it shows text under title.
    term::Script& expectBox(const std::string& text, const std::string& title) {
        // The step runs long after this function has returned, so text and title are captured by
        // value; references could be gone by then. The returned script lets the caller add the
        // answering key to the same chain.
        return script().call([=, this] {
            EXPECT_TRUE(onScreen(title)) << title << "\n" << t.dump();
            EXPECT_TRUE(onScreen(text)) << text << "\n" << t.dump();
        });
    }
    term::Script& expectDialog(const std::string& title) {
        return script().call([=, this] {
            // ASSERT leaves only this lambda, which is enough to keep the next line from reading
            // the title through a null pointer.
            ASSERT_NE(entryDialog(), nullptr) << t.dump();
            EXPECT_EQ(entryDialog()->title, title);
        });
    }

    // Optional, so that the folder is made in SetUp and removed in TearDown instead of living
    // exactly as long as the fixture object.
    std::optional<hosttest::ScratchDirectory> scratch;
    fs::path dir, portFile;
    std::unique_ptr<host::PrinterPort> port;
    std::vector<std::pair<int, int>> tones;
};

const std::string readyLabel = "Ist der Drucker bereit ein Etikett zu drucken ?";
// The question is whether to give up, so 'j' ends the attempt, while 'n', Enter and Esc all try
// again.
const std::string notReady = "Drucker ist nicht betriebsbereit!  Druck abbrechen? ";
// The umlaut is one byte in CP437 but two in UTF-8, so texts that contain one are built with _cp
// to match the screen. The neighbouring texts are plain ASCII and the same in both.
const std::string wrongCopies = "Sie haben die falsche Stückzahl eingegeben"_cp.data();
const std::string wrongVat = "Sie haben die falsche MwSt eingegeben";
// Frequency first, then duration in milliseconds, in the order in which the bell hook stores them.
const std::pair<int, int> errorTone{555, 222};

// ---- number checks ------------------------------------------------------------------------

TEST_F(PrintFrame, CopiesThatAreNumbersConvertWithoutAMessage) {
    // A decimal point, a leading blank, a plus sign and an exponent are all accepted; 0.2E1 is 0.2
    // times 10 and so 2 as well.
    for (const char* typed : {"2", "2.0", " 2", "+2", "0.2E1"}) {
        record<DiskLabel35Data>().copies = typed;
        convertCopies<DiskLabel35Data>();
        EXPECT_EQ(copyCount<DiskLabel35Data>(), 2.0) << '"' << typed << '"';
    }
    EXPECT_TRUE(tones.empty());
}

TEST_F(PrintFrame, CopiesThatAreNoNumberGiveTheMessageAndTheDialogOnceMore) {
    // The comma is not a decimal point, and a trailing blank is refused although a leading one is
    // taken. An empty entry counts as wrong too and does not become zero.
    for (const char* typed : {"2,5", "2 ", "zwei", "", "2%", "."}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        tones.clear();
        record<DiskLabel35Data>().copies = typed;
        expectBox(wrongCopies, "FEHLER").key(term::kbEnter);
        // The dialog again: the corrected count is taken.
        expectDialog("Disketten Etikett 3.5").call([] { record<DiskLabel35Data>().copies = "3"; }).key(term::kbEsc);
        convertCopies<DiskLabel35Data>();
        EXPECT_EQ(copyCount<DiskLabel35Data>(), 3.0);
        EXPECT_EQ(tones, std::vector{errorTone});
        EXPECT_TRUE(script().empty());
    }
}

// The second "x" is not reported again: the count falls back to a value that prints one copy,
// which is why diskLabelCopy appears once in the expected bytes.
TEST_F(PrintFrame, TwoWrongEntriesGiveExactlyOneLabelAndOneMessage) {
    fillDiskLabel();
    record<DiskLabel35Data>().copies = "x";
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(wrongCopies, "FEHLER").key(term::kbEnter);
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);  // still "x"
    // no second message: the readiness question comes next
    expectBox(readyLabel, "Drucker").key('j');
    // every pass checks again: a good count now ends the messages
    expectDialog("Disketten Etikett 3.5").call([] { record<DiskLabel35Data>().copies = "1"; }).key(term::kbEsc);
    // A label command returns to its dialog after printing, so 'n' at a readiness question is what
    // ends printDiskLabel35, here and in the tests below.
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    // The job starts with the reset sent by the printer check. The second pass adds nothing, since
    // it was answered with 'n' before any check.
    EXPECT_EQ(printed(), esc::reset + nlqBefore + diskLabelCopy + nlqAfter);
    EXPECT_EQ(tones, std::vector{errorTone});
}

TEST_F(PrintFrame, VatRates) {
    struct Case {
        // The text in the record before the conversion; second is what the dialog step puts in its
        // place after the message.
        const char* first;
        const char* second;  // nullptr: no message expected
        double rate;
    };
    const Case cases[] = {
        {"16", nullptr, 16.0}, {" 7.5", nullptr, 7.5},
        {"16%", "16%", 14.0},  // the fallback, not the start-up text "15"
        {"16%", "16", 16.0},   {"", "", 14.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        tones.clear();
        record<InvoiceData>().vatPercent = c.first;
        // Steps are queued only for rows that expect a message. In the other rows nothing would
        // use them up and the check for an empty script would fail.
        if (c.second) {
            expectBox(wrongVat, "FEHLER").key(term::kbEnter);
            expectDialog("Rechnungs - Formular")
                .call([&] { record<InvoiceData>().vatPercent = c.second; })
                .key(term::kbEsc);
        }
        // Comparing doubles exactly works here, because 16, 7.5 and 14 all have an exact binary
        // form.
        EXPECT_EQ(convertVat<InvoiceData>(), c.rate);
        EXPECT_EQ(tones.size(), c.second ? 1u : 0u);
        EXPECT_TRUE(script().empty());
    }
}

// The record type picks the dialog: the same conversion that reopens the invoice form for
// InvoiceData must reopen the receipt form for ReceiptData. The rate is left at "x", so the
// fallback of 14 is returned without a second message.
TEST_F(PrintFrame, TheReceiptsRateIsCheckedInTheReceiptsOwnDialog) {
    record<ReceiptData>().vatPercent = "x";
    expectBox(wrongVat, "FEHLER").key(term::kbEnter);
    expectDialog("Quittungs - Formular").key(term::kbEsc);
    EXPECT_EQ(convertVat<ReceiptData>(), 14.0);
}

// ---- the label frame ----------------------------------------------------------------------

TEST_F(PrintFrame, AnyAnswerButYesAtTheReadinessQuestionReturnsToTheMenu) {
    // Enter counts as a no here, so only a deliberate yes starts a printout. The casts give the
    // three keys one type, which the braced list needs.
    for (uint16_t answer : {uint16_t(term::kbEsc), uint16_t(term::kbEnter), uint16_t('n')}) {
        expectDialog("Disketten Etikett 3.5").key(term::kbEsc);  // a cancelled dialog still asks
        expectBox(readyLabel, "Drucker").key(answer);
        printDiskLabel35();
        EXPECT_TRUE(script().empty());
        EXPECT_EQ(entryDialog(), nullptr);
    }
    EXPECT_EQ(printed(), "") << "not even the printer check";
}

// For labels, giving up on the printer leads back to the entry dialog and not to the menu; forms
// behave differently, as a test further down shows.
TEST_F(PrintFrame, YesToGiveUpReturnsToTheDialogAndEscRetries) {
    usePort(dir / "later" / "LPT1.PRN");  // a folder that is not there yet
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('j');
    expectBox(notReady, "Fehler").key(term::kbEsc);    // tries again ...
    expectBox(notReady, "Fehler").key(term::kbEnter);  // ... and again
    expectBox(notReady, "Fehler").key('j');            // gives up
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    // One tone per failure box: the first attempt and two retries. The round brackets matter,
    // since they build a vector of three equal elements.
    EXPECT_EQ(tones, std::vector(3, errorTone));
    // The port does not create a missing folder, so nothing can have been left behind in it.
    EXPECT_FALSE(fs::exists(portFile));
}

TEST_F(PrintFrame, ATargetThatBecomesWritableBetweenRetriesPrints) {
    fillDiskLabel();
    usePort(dir / "later" / "LPT1.PRN");
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('j');
    // The folder appears while the box is waiting, and Esc then retries with success. This needs
    // the port to open its target anew on each attempt and not to remember the first failure.
    expectBox(notReady, "Fehler").call([&] { fs::create_directory(dir / "later"); }).key(term::kbEsc);
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    // Exactly one job is expected: the attempt that failed left no bytes behind.
    EXPECT_EQ(printed(), esc::reset + nlqBefore + diskLabelCopy + nlqAfter);
}

TEST_F(PrintFrame, ALabelPrintsItsCopiesAndTheDialogOpensAgainWithTheSameValues) {
    fillDiskLabel();
    record<DiskLabel35Data>().copies = "2";
    expectDialog("Disketten Etikett 3.5").key(term::kbEnter);  // OK
    expectBox(readyLabel, "Drucker").key('j');
    script()
        .call([&] {
            ASSERT_NE(entryDialog(), nullptr) << t.dump();
            std::vector<std::string> texts;
            // Only the text fields are compared, in the order of the dialog's controls; other
            // kinds of control are skipped. The second one must still read "2", the text as
            // entered, although that count has already been printed.
            for (ui::View* v : entryDialog()->dataControls())
                if (auto* f = dynamic_cast<InputField*>(v)) texts.push_back(f->text());
            EXPECT_EQ(texts, (std::vector<std::string>{"A1", "2", "Werkzeug", "7.0", "(C) 1993"}));
        })
        .key(term::kbEnter);
    // the count was used up and is converted again: two more
    expectBox(readyLabel, "Drucker").key('j');
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    // The settings before and after the labels frame the job as a whole; they are sent once and
    // not again for each copy.
    const std::string job = esc::reset + nlqBefore + diskLabelCopy + diskLabelCopy + nlqAfter;
    EXPECT_EQ(printed(), job + job);
}

TEST_F(PrintFrame, AJobRefusedHalfWayIsAPrinterFailureAndGivingUpGoesOn) {
    fillDiskLabel();
    // The file takes 100 bytes, then every write fails (as on a full disk).
    std::optional<hosttest::FileSizeLimit> limit(100);
    // Fifty copies carry the job past the 100 bytes, so the printer check succeeds and the failure
    // comes in the middle of the labels.
    record<DiskLabel35Data>().copies = "50";
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('j');
    // never reported as printed: the printer failure, yes gives up
    expectBox(notReady, "Fehler").call([&] { EXPECT_EQ(printed().size(), 100u); }).key('j');
    expectDialog("Disketten Etikett 3.5")
        .call([&] {
            // The limit is lifted only inside the dialog step, after the operator has given up, so
            // the failed job gets no chance to finish.
            limit.reset();
            record<DiskLabel35Data>().copies = "1";
        })
        .key(term::kbEsc);
    // the port is not stuck: the next job prints in full
    expectBox(readyLabel, "Drucker").key('j');
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    // The first 100 bytes are the remains of the refused job. The new job is appended behind them
    // and must be complete, starting with its own reset.
    EXPECT_EQ(printed().substr(100), esc::reset + nlqBefore + diskLabelCopy + nlqAfter);
    EXPECT_EQ(tones, std::vector{errorTone});
}

// A retry does not continue at the byte where the failure happened. It starts over with the
// printer check's reset and sends all copies, even if some of them are already on paper.
TEST_F(PrintFrame, RetryAfterAFailedJobSendsTheWholeJobAgain) {
    fillDiskLabel();
    // The file takes 100 bytes, then every write fails (as on a full disk).
    std::optional<hosttest::FileSizeLimit> limit(100);
    record<DiskLabel35Data>().copies = "2";
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('j');
    // the disk has room again; no tries once more, with both copies
    expectBox(notReady, "Fehler").call([&] { limit.reset(); }).key('n');
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    const std::string job = esc::reset + nlqBefore + diskLabelCopy + diskLabelCopy + nlqAfter;
    // Both attempts send the same bytes, so the cut-off first one equals the first 100 bytes of
    // the job, with the whole job behind it.
    EXPECT_EQ(printed(), job.substr(0, 100) + job);
}

TEST_F(PrintFrame, TheDiskContentsSheetAsksForTheDiskInItsDrive) {
    struct Case {
        Choice drive;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {0, "Diskette ins Laufwerk  A:\\>  einlegen !!!", "Laufwerk A:"},
        {1, "Diskette ins Laufwerk  B:\\>  einlegen !!!", "Laufwerk B:"},
    };
    for (const Case& c : cases) {
        // The drive is set in the record and Esc leaves it alone, so the dialog passes the value
        // on unchanged.
        record<DiskContentsData>().drive = c.drive;
        expectDialog("Disketteninhalt").key(term::kbEsc);
        expectBox("Ist der Drucker bereit den Disketteninhalt zu drucken ?", "Drucker").key('j');
        // the printer was checked before the box
        expectBox(c.text, c.title).call([&] { EXPECT_EQ(printed(), esc::reset); }).key(term::kbEnter);
        // The contents sheet repeats as the labels do: after printing, its dialog returns and 'n'
        // leaves the command.
        expectDialog("Disketteninhalt").key(term::kbEsc);
        expectBox("Ist der Drucker bereit den Disketteninhalt zu drucken ?", "Drucker").key('n');
        printDiskContents();
        EXPECT_GT(printed().size(), esc::reset.size()) << "the sheet followed";
        // Without this the second round would find the first sheet still in the file, and the
        // check that only the reset has been sent before the drive box would fail.
        fs::remove(portFile);
    }
}

// Every print command of the menu: its dialog, its own readiness question titled "Drucker",
// then a printout after the printer check; label kinds come back to their dialog until "N",
// forms end after one pass. The drive box and the bank list have tests of their own.
TEST_F(PrintFrame, EveryPrintCommandAsksItsQuestionAndRepeatsOnlyForLabels) {
    const std::string label = readyLabel;
    struct Case {
        void (*command)();
        std::string question;
        bool repeats;
    };
    const Case cases[] = {
        {printDiskLabel35, label, true},
        {printDiskLabel525, label, true},
        {printDiskSleeve, "Ist der Drucker bereit eine Diskettenhülle zu drucken ?"_cp.data(), true},
        {printCassetteInlay1, label, true},
        {printCassetteInlay2, label, true},
        {printLongVhsLabel, label, true},
        {printVhsLabel, label, true},
        {printBarcodeLabel, label, true},
        {printLetterLabel, label, true},
        {printLetterLabelSender, label, true},
        {printEnvelope, label, true},
        {printEnvelopeSender, label, true},
        {printSenderTag, label, true},
        {printSchoolLabel, label, true},
        {printFolderLabel, label, true},
        {printInvoice, "Ist der Drucker bereit eine Rechnung zu drucken ?", false},
        {printReceipt, "Ist der Drucker bereit eine Quittung zu drucken ?", false},
        {printParcelLabel, "Ist der Drucker bereit ein Paket-Aufkleber zu drucken ?", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("command " + std::to_string(i) + ": " + c.question);
        // Queues one pass through a command. Any entry dialog will do, as its title is not
        // compared. Esc leaves the record as it is, so the printout is made from the start-up
        // values.
        const auto dialogThenAnswer = [&](uint16_t answer) {
            script().call([&] { ASSERT_NE(entryDialog(), nullptr) << t.dump(); }).key(term::kbEsc);
            expectBox(c.question, "Drucker").key(answer);
        };
        dialogThenAnswer('j');
        if (c.repeats) dialogThenAnswer('n');
        c.command();
        // A label command that stopped after one pass would leave the second dialog and its 'n' in
        // the script, so this also checks the repeats column.
        EXPECT_TRUE(script().empty());
        EXPECT_EQ(entryDialog(), nullptr);
        const std::string bytes = printed();
        // The reset is two bytes long, so the first two bytes of the file are enough to see that
        // it leads the job.
        EXPECT_EQ(bytes.substr(0, 2), esc::reset) << "the printer check comes first";
        EXPECT_GT(bytes.size(), esc::reset.size()) << "a layout followed the check";
        // The next command must find no old bytes, or its own first two could not be checked.
        fs::remove(portFile);
    }
}

// ---- the form frame -----------------------------------------------------------------------

TEST_F(PrintFrame, FormsPrintOnceAndReturnToTheMenu) {
    expectDialog("Paketkarte").key(term::kbEsc);
    expectBox("Ist der Drucker bereit ein Paket-Aufkleber zu drucken ?", "Drucker").key('j');
    printParcelLabel();
    EXPECT_TRUE(script().empty());
    EXPECT_EQ(printed().substr(0, 2), esc::reset);
    EXPECT_EQ(printed().back(), '\x0c') << "the label's form feed ends the job";
}

TEST_F(PrintFrame, FiguresThatCannotBeComputedAreRefusedWithAMessage) {
    // A rate of -100 % divides the gross amounts by zero.
    const std::string message = "Mit diesen Beträgen und diesem Mwst-Satz"_cp.data();
    record<InvoiceData>().amount1 = "100";
    // The text is a well-formed number, so the rate check lets it pass without its own message.
    // The refusal comes later, when the figures are worked out, and is the only message and the
    // only tone.
    record<InvoiceData>().vatPercent = "-100";
    expectDialog("Rechnungs - Formular").key(term::kbEsc);
    expectBox(message, "FEHLER").key(term::kbEnter);
    printInvoice();
    EXPECT_TRUE(script().empty()) << "no readiness question after the message";
    EXPECT_EQ(printed(), "") << "not even the printer check";
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{errorTone}));

    // The receipt half counts its own tones. The port file needs no clearing, because the refused
    // invoice has sent nothing.
    tones.clear();
    record<ReceiptData>().grossAmount = "107";
    record<ReceiptData>().vatPercent = "-100";
    expectDialog("Quittungs - Formular").key(term::kbEsc);
    expectBox(message, "FEHLER").key(term::kbEnter);
    printReceipt();
    EXPECT_TRUE(script().empty());
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{errorTone}));
}

// For a form, giving up on the printer ends the command: no second dialog is queued, and none may
// be open afterwards.
TEST_F(PrintFrame, AFormWhosePrinterIsGivenUpReturnsToTheMenu) {
    usePort(dir / "missing" / "LPT1.PRN");
    expectDialog("Paketkarte").key(term::kbEsc);
    expectBox("Ist der Drucker bereit ein Paket-Aufkleber zu drucken ?", "Drucker").key('j');
    expectBox(notReady, "Fehler").key('j');
    printParcelLabel();
    EXPECT_TRUE(script().empty());
    EXPECT_EQ(entryDialog(), nullptr);
}

// ---- the transfer slip's bank list --------------------------------------------------------

// recipient "R", bank code "B", amount "9", date "D", the rest empty.
const std::string slipOpening =
    esc::reset + esc::paperEndOff + esc::letterQualityOn + esc::boldOn + esc::doubleStrikeOn;
// Takes back in turn what slipOpening switched on, and turns paper-end detection on again last.
const std::string slipClosing = esc::letterQualityOff + esc::boldOff + esc::doubleStrikeOff + esc::paperEndOn;
// Recipient and bank code share the first line, the amount is padded with stars and the date comes
// last. The 13 filled lines and 12 empty ones make 25.
const std::string slipLayout1 = join({
    lines({slipOpening + blanks(41) + "R" + "  " + "B", "", blanks(14) + "  ", "", "", blanks(40) + "  ***9", "", "",
           "", blanks(14) + "  ", "", "", blanks(29) + "D"}),
    lines({"", "", "", "", "", "", "", "", "", "", "", ""}),
    slipClosing,
});
// The same data in other places: the date comes first, recipient and bank code have lines of their
// own, and the amount is printed twice, without stars. The 18 lines and 7 empty ones again make
// 25.
const std::string slipLayout2 = join({
    lines({slipOpening + blanks(41) + "D", "", "", "   R", "", blanks(20) + "  " + blanks(29) + "B", "", "   ", "",
           blanks(51) + "9", "", "   ", "", "", "", "   ", "", blanks(20) + " " + blanks(24) + "9"}),
    lines({"", "", "", "", "", "", ""}),
    slipClosing,
});

// Records how long the program waits and what the screen shows meanwhile.
class WatchingClock : public host::Clock {
public:
    // Keeps only a reference to the inner clock, which must therefore outlive this one.
    WatchingClock(host::Clock& inner, std::function<bool()> noteShown)
        : inner_(inner), noteShown_(std::move(noteShown)) {}
    int64_t monotonicMs() override { return inner_.monotonicMs(); }
    host::LocalTime now() override { return inner_.now(); }
    void sleepMs(int ms) override {
        // The screen is looked at before sleeping, as that is the picture which stands during the
        // wait. The requested time is added, so the sum does not depend on how long the inner
        // clock really takes.
        if (noteShown_()) noteMs += ms;
        inner_.sleepMs(ms);
    }
    int noteMs = 0;

private:
    host::Clock& inner_;
    std::function<bool()> noteShown_;
};

TEST_F(PrintFrame, TheBankChoicePicksTheSlipOrShowsTheNote) {
    auto& slip = record<TransferData>();
    slip.recipient = "R";
    slip.bankCode = "B";
    slip.amount = "9";
    slip.date = "D";
    struct Case {
        // The position in the bank list, counted from 1.
        int item;                  // 0: cancelled
        const std::string* bytes;  // nullptr: nothing printed
        bool note;
    };
    // Items 2, 5 and 8 share the second layout. Item 9 prints nothing and shows the note, and a
    // cancelled list does neither.
    const Case cases[] = {
        {1, &slipLayout1, false}, {2, &slipLayout2, false}, {5, &slipLayout2, false},
        {8, &slipLayout2, false}, {9, nullptr, true},       {0, nullptr, false},
    };
    WatchingClock clock(t.clock(), [this] { return onScreen("Danke !!!") && onScreen("Hinweis"); });
    // Puts the previous clock back whichever way the test ends. It is declared after clock and so
    // destroyed before it, which means the installed pointer never refers to a dead object.
    struct Installed {
        Installed(host::Clock* c, host::Clock* previous) : back(previous) { host::setClock(c); }
        ~Installed() { host::setClock(back); }
        host::Clock* back;
    } installed(&clock, &t.clock());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Removes the slip of the previous case; on the first round there is no file yet, which
        // fs::remove accepts.
        fs::remove(portFile);
        clock.noteMs = 0;
        expectBox("Bitte wählen Sie ein Bank - Formular aus !"_cp.data(), "Überweisungen"_cp.data()).call([&] {
            EXPECT_TRUE(onScreen("Kreditinstitut:")) << t.dump();
        });
        if (c.item == 0) {
            script().key(term::kbEsc);
        } else {
            // The list opens with its first item selected, so item 5 takes four presses of Down
            // and item 1 none before Enter.
            for (int k = 1; k < c.item; ++k) script().key(term::kbDown);
            script().key(term::kbEnter);
        }
        // Only a choice that leads to a slip goes on to a dialog and a question; for the note or a
        // cancelled list these steps would be left over.
        if (c.bytes) {
            expectDialog("Überweisung"_cp.data()).key(term::kbEsc);
            expectBox("Ist der Drucker bereit eine Überweisung zu drucken ?"_cp.data(), "Drucker").key('j');
        }
        chooseTransferSlip();
        EXPECT_TRUE(script().empty());
        // the printer check's reset, then the slip's own
        EXPECT_EQ(printed(), c.bytes ? esc::reset + *c.bytes : "");
        // Waits count only while both the note's text and its title are on screen, so 3000 means
        // the note itself stood for three seconds.
        EXPECT_EQ(clock.noteMs, c.note ? 3000 : 0);
        EXPECT_FALSE(shell::waitBoxOpen());
        EXPECT_FALSE(onScreen("Danke !!!"));
    }
}

// ---- the manual -------------------------------------------------------------------------

TEST_F(PrintFrame, TheManualIsCopiedToThePrinterAsItIs) {
    // Each part would show a copy that is not exact: line ends, umlauts, a form feed and \x1A, the
    // DOS end-of-file mark. The 10000 bytes stand behind that mark, so a copy that stopped there
    // would lose them.
    const std::string manual = "Handbuch\r\nZeile äöü\r\n\x0C\x1A"_cp.data() + std::string(10000, 'x');
    // The scratch folder is the current directory, so the manual is found there without a program
    // path.
    hosttest::put(dir / "buch.txt", manual);
    expectBox("Das Handbuch ausdrucken ?", "Handbuch").key('j');
    printHandbook();
    EXPECT_EQ(printed(), esc::reset + manual);
    EXPECT_FALSE(shell::waitBoxOpen());
    EXPECT_FALSE(onScreen("Drucke Handbuch"));
}

TEST_F(PrintFrame, TheManualQuestionAndThePrinterCheckCanStopIt) {
    hosttest::put(dir / "buch.txt", "Handbuch\r\n");
    expectBox("Das Handbuch ausdrucken ?", "Handbuch").key('n');
    printHandbook();
    // The question comes before the printer check, so after a no not even the reset is in the
    // file.
    EXPECT_EQ(printed(), "");

    usePort(dir / "missing" / "LPT1.PRN");
    expectBox("Das Handbuch ausdrucken ?", "Handbuch").key('j');
    // Giving up ends the command at once; the manual has no dialog to return to.
    expectBox(notReady, "Fehler").key('j');
    printHandbook();
    EXPECT_FALSE(shell::waitBoxOpen());
    EXPECT_TRUE(script().empty());
}

TEST_F(PrintFrame, AManualFoundNowhereIsAnErrorAndNothingIsSent) {
    expectBox("Das Handbuch ausdrucken ?", "Handbuch").key('j');
    expectBox("Die Datei buch.txt mit dem Handbuch", "FEHLER")
        .call([&] { EXPECT_TRUE(onScreen("wurde nicht gefunden !")) << t.dump(); })
        .key(term::kbEnter);
    printHandbook();
    // The file is looked for before the printer is checked, so a missing manual does not disturb
    // the printer with a reset.
    EXPECT_EQ(printed(), "");
    EXPECT_FALSE(shell::waitBoxOpen());
    EXPECT_TRUE(script().empty());
}

TEST_F(PrintFrame, TheManualIsFoundBesideTheProgramAndInItsDataDirectory) {
    // bin/zak beside share/zak, as installed; neither is the current directory.
    const fs::path bin = dir / "inst" / "bin", data = dir / "inst" / "share" / "zak";
    fs::create_directories(bin);
    fs::create_directories(data);
    // The path need not name an existing file: no program is put there, as only the folders around
    // it are used for the search.
    shell::setProgramPath(bin / "zak");
    hosttest::put(data / "buch.txt", "aus share\r\n");
    expectBox("Das Handbuch ausdrucken ?", "Handbuch").key('j');
    printHandbook();
    EXPECT_EQ(printed(), esc::reset + "aus share\r\n");

    // Now both places hold a manual and the one beside the program wins. The second job is
    // appended to the first, so the expected text contains both in that order.
    hosttest::put(bin / "buch.txt", "beim Programm\r\n");
    expectBox("Das Handbuch ausdrucken ?", "Handbuch").key('j');
    printHandbook();
    EXPECT_EQ(printed(), esc::reset + "aus share\r\n" + esc::reset + "beim Programm\r\n");
    // The program path is not part of the fixture and PrintFrame::TearDown does not reset it, so
    // it is cleared here for the tests that follow.
    shell::setProgramPath({});
}

TEST_F(PrintFrame, TheManualOnItsOwnShowsItsWaitBoxAndPrintsInAJobOfItsOwn) {
    hosttest::put(dir / "buch.txt", "Seite 1\r\n");
    // Called without printHandbook around it, so there is no question and no printer check, and
    // the expected bytes start without a reset. The wait box is left open, and in this test
    // TearDown closes it.
    shell::printManual();
    EXPECT_TRUE(shell::waitBoxOpen());
    EXPECT_TRUE(onScreen("Bitte Warten Sie bis dieses Fenster gelöscht ist !!!"_cp.data())) << t.dump();
    EXPECT_TRUE(onScreen("Drucke Handbuch"));
    // The job has been ended although the box still stands, so a later job can start on the same
    // port.
    EXPECT_FALSE(port->jobRunning());
    EXPECT_EQ(printed(), "Seite 1\r\n");
}

}  // namespace
}  // namespace labelcore

namespace labelcore {
namespace {

// A "pdf:DIR" printer with a renderer that files every job under a name of its own.
class FiledPrintFrame : public PrintFrame {
protected:
    // The renderer holds this and writes to jobs, so it is removed before the rest of the fixture
    // is taken down.
    void TearDown() override {
        host::setJobRenderer(nullptr);
        PrintFrame::TearDown();
    }
    void fileJobs(bool succeed, const fs::path& folder = "Ablage") {
        // Stands in for the real filing: it stores a copy of the job's bytes and returns either a
        // fixed file name in the folder or an empty result, which means failure. No file is
        // written, so tests look at jobs and not at printed().
        host::setJobRenderer([this, succeed](const std::string& in, std::string_view job) {
            jobs.emplace_back(job);
            return succeed ? host::FiledJob{.file = in + "/druck-0007.pdf"} : host::FiledJob{};
        });
        usePort("pdf:" + (dir / folder).string());
    }
    // The box after a job filed into folder, or after one that could not be filed.
    struct JobBox {
        bool filed;
        const char* text;
        const char* title;
    };
    // The filed flag sets the renderer's outcome, and text and title are what the operator must
    // then see. The text is only the beginning of the message, as the path and further words
    // follow.
    static constexpr JobBox filedBox{true, "Der Druck steht in der Datei", "Drucker"};
    static constexpr JobBox unfiledBox{false, "Der Druck konnte nicht als PDF-Datei", "Fehler"};
    // Prints one disk label into folder and runs check while the box after the job stands.
    void printShowingBox(const JobBox& box, const fs::path& folder, const std::function<void()>& check) {
        SCOPED_TRACE(box.text);
        fileJobs(box.filed, folder);
        expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
        expectBox(readyLabel, "Drucker").key('j');
        // check is run while printDiskLabel35 is working, before this function returns, so callers
        // may pass lambdas that refer to their own locals.
        expectBox(box.text, box.title).call(check).key(term::kbEnter);
        expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
        expectBox(readyLabel, "Drucker").key('n');
        printDiskLabel35();
        EXPECT_TRUE(script().empty());
    }
    std::vector<std::string> jobs;
};

TEST_F(FiledPrintFrame, TheFileAJobWentIntoIsShownAfterTheJob) {
    fileJobs(true);
    fillDiskLabel();
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('j');
    expectBox("Der Druck steht in der Datei", "Drucker")
        .call([&] {
            EXPECT_TRUE(onScreen((dir / "Ablage" / "druck-0007.pdf").string())) << t.dump();
            EXPECT_EQ(jobs.size(), 1u);  // the box comes after the whole job
        })
        .key(term::kbEnter);
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], esc::reset + nlqBefore + diskLabelCopy + nlqAfter);
    // A filed job is good news and makes no sound; only the failure in the next test rings the
    // error tone.
    EXPECT_TRUE(tones.empty());
}

TEST_F(FiledPrintFrame, AJobThatCouldNotBeFiledIsAnError) {
    fileJobs(false);
    fillDiskLabel();
    const fs::path log = dir / "debug.log";
    // The variable belongs to the whole process, so it is removed again as soon as the command has
    // run and before the log is read.
    setenv("ZAK_DEBUG_LOG", log.c_str(), 1);
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('j');
    expectBox("Der Druck konnte nicht als PDF-Datei", "Fehler")
        .call([&] {
            EXPECT_TRUE(onScreen((dir / "Ablage").string())) << t.dump();
            EXPECT_TRUE(onScreen("abgelegt werden.")) << t.dump();
        })
        .key(term::kbEnter);
    // A job that could not be filed is only reported: no question about trying again follows, and
    // the dialog comes next as after a printed label.
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    unsetenv("ZAK_DEBUG_LOG");
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{errorTone}));
    // the reason, for the debug log
    const std::string reasons = hosttest::contents(log);
    // Only the end of the log is compared, which leaves open what stands before the message.
    EXPECT_TRUE(
        reasons.ends_with(" print job not filed: the job could not be filed in " + (dir / "Ablage").string() + "\n"))
        << reasons;
}

// The path loses whole folders from the front, never part of a name. With the file, ".../" and the
// last folder make 59 characters, and the folder of 30 letters would make it 90. Without the file
// both folders fit in 75, and "Ablage/" would make it 82.
TEST_F(FiledPrintFrame, ALongFolderIsShortenedAtItsFrontAndTheFilesNameShownWhole) {
    // 90 characters and more: the box would be wider than the screen
    const fs::path folder = fs::path("Ablage") / std::string(30, 'a') / "Etiketten-fuer-die-Kueche-und-den-Keller";
    struct Case {
        const JobBox& box;
        std::string line;  // the path's line, between the box's sides
    };
    const Case cases[] = {
        {filedBox, ".../Etiketten-fuer-die-Kueche-und-den-Keller/druck-0007.pdf"},
        {unfiledBox, ".../" + std::string(30, 'a') + "/Etiketten-fuer-die-Kueche-und-den-Keller"},
    };
    fillDiskLabel();
    for (const Case& c : cases) {
        printShowingBox(c.box, folder, [&] {
            int x = 0, y = 0;
            ASSERT_TRUE(find(c.line, x, y)) << t.dump();
            // the whole line within the box, the box within the screen
            const std::string r = row(y);
            // \xBA is the double vertical line in CP437, the side of the box. The outermost two in
            // the row are taken as its borders.
            const size_t left = r.find('\xBA'), right = r.rfind('\xBA');
            ASSERT_NE(left, std::string::npos) << t.dump();
            EXPECT_LT(left, static_cast<size_t>(x));
            // The text ends at column x plus its length, and the border must lie beyond that, so
            // at least one blank column remains between them.
            EXPECT_GT(right, x + c.line.size());
            EXPECT_EQ(r.find_first_not_of(' ', left + 1), static_cast<size_t>(x)) << "centred text";
        });
    }
}

// Neither the euro sign nor the Japanese character exists in CP437. The folder name is kept short,
// as the path is expected in one piece and not shortened.
TEST_F(FiledPrintFrame, AFolderCp437CannotSpellIsShownInItsCharacters) {
    // The box's own words go on in UTF-8 with the path: "Datei", "abgelegt".
    const std::string folder = "Ablage-€-日";
    struct Case {
        const JobBox& box;
        std::string shown;
    };
    const Case cases[] = {
        {filedBox, (dir / folder / "druck-0007.pdf").string()},
        {unfiledBox, (dir / folder).string()},
    };
    fillDiskLabel();
    for (const Case& c : cases) {
        printShowingBox(c.box, folder, [&] {
            const std::string screen = t.dump();
            EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
            // A question mark is the usual substitute for a character that cannot be shown. The
            // check covers the whole screen, so it relies on neither box having one in its own
            // words.
            EXPECT_EQ(screen.find('?'), std::string::npos) << screen;
        });
    }
}

TEST_F(FiledPrintFrame, OtherPrintersShowNoBox) {
    fileJobs(true);
    // The renderer stays installed and only the target changes to a plain file. That jobs stays
    // empty shows that the target decides whether a job is filed.
    usePort(dir / "LPT1.PRN");
    fillDiskLabel();
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('j');
    // The dialog follows the yes directly, with no box about a file queued between them.
    expectDialog("Disketten Etikett 3.5").key(term::kbEsc);
    expectBox(readyLabel, "Drucker").key('n');
    printDiskLabel35();
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(printed().empty());
}

}  // namespace
}  // namespace labelcore

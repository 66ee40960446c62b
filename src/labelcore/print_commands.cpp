/*
 * Ties each print command to its record type, its readiness question and the layout that draws it.
 * Labels go through runLabelCommand with the layout function itself, forms through runFormCommand
 * with callbacks that fetch the record when they run. Invoice and receipt work out their figures
 * in one callback and print them in a second, sharing them through a local variable. The transfer
 * slip and the handbook put a question of their own first and can end without reaching the
 * printer.
 */
#include <iterator>
#include <string>
#include <string_view>

#include "host/tone.h"
#include "labelcore/command_procedures.h"
#include "labelcore/print_job_frame.h"
#include "print/forms/bank_choice.h"
#include "print/forms/form_calculation.h"
#include "print/forms/invoice_form.h"
#include "print/forms/parcel_label.h"
#include "print/forms/receipt_form.h"
#include "print/forms/transfer_slip.h"
#include "print/labels/barcode_label.h"
#include "print/labels/cassette_inlay.h"
#include "print/labels/disk_contents.h"
#include "print/labels/disk_label.h"
#include "print/labels/disk_sleeve.h"
#include "print/labels/envelope.h"
#include "print/labels/folder_label.h"
#include "print/labels/letter_label.h"
#include "print/labels/school_label.h"
#include "print/labels/sender_tag.h"
#include "print/labels/vhs_label.h"
#include "records/records.h"
#include "shell/message_boxes.h"
#include "shell/shell_operations.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

using namespace records;

// Readiness questions, CP437.
constexpr std::string_view labelQuestion = "Ist der Drucker bereit ein Etikett zu drucken ?";
// The literals with umlauts carry _cp to become CP437; the plain ASCII ones have the same bytes in
// both encodings and need no conversion.
constexpr std::string_view sleeveQuestion = "Ist der Drucker bereit eine Diskettenhülle zu drucken ?"_cp;
constexpr std::string_view contentsQuestion = "Ist der Drucker bereit den Disketteninhalt zu drucken ?";
constexpr std::string_view invoiceQuestion = "Ist der Drucker bereit eine Rechnung zu drucken ?";
constexpr std::string_view receiptQuestion = "Ist der Drucker bereit eine Quittung zu drucken ?";
constexpr std::string_view parcelQuestion = "Ist der Drucker bereit ein Paket-Aufkleber zu drucken ?";
constexpr std::string_view transferQuestion = "Ist der Drucker bereit eine Überweisung zu drucken ?"_cp;

// The drive box of the disk-contents sheet, by `drive`.
struct DriveBox {
    std::string_view text, title;
};
// The position is the value of `drive`: 0 asks for the disk in A:, 1 for the one in B:. A new
// entry must keep to that numbering.
constexpr DriveBox driveBoxes[] = {
    {"Diskette ins Laufwerk  A:\\>  einlegen !!!", "Laufwerk A:"},
    {"Diskette ins Laufwerk  B:\\>  einlegen !!!", "Laufwerk B:"},
};

// Has the shape of a layout function so that runLabelCommand can take it in place of
// labels::printDiskContents. The box comes first, so the user is told to insert the disk before
// the sheet is laid out.
void printDiskContentsSheet(printer::PrintJob& job, const DiskContentsData& contents) {
    // The bound keeps the table access in range: a drive of 2 or more shows no box, and the sheet
    // is still printed.
    if (contents.drive < std::size(driveBoxes)) {
        const DriveBox& box = driveBoxes[contents.drive];
        shell::showInfo(box.text, box.title);
    }
    labels::printDiskContents(job, contents);
}

constexpr std::string_view bankListText = "Bitte wählen Sie ein Bank - Formular aus !"_cp;
constexpr std::string_view bankListTitle = "Überweisungen"_cp;
constexpr std::string_view bankListLabel = "Kreditinstitut:";
constexpr std::string_view bankNote = "Dieses Formular ist leider noch nicht vorhanden .\r"
                                      "Bitte benutzten Sie  das Formular der Sparkasse .\r"
                                      "\r"
                                      "Danke !!!";
constexpr std::string_view bankNoteTitle = "Hinweis";
// The note is a wait box that closes by itself, so this is how long it can be read: three seconds.
constexpr int bankNoteMs = 3000;

constexpr std::string_view handbookQuestion = "Das Handbuch ausdrucken ?";
constexpr std::string_view handbookTitle = "Handbuch";

}  // namespace

// Record, readiness question, layout (the layout picks its style from the record).
void printDiskLabel35() { runLabelCommand<DiskLabel35Data>(labelQuestion, labels::printDiskLabel35); }
void printDiskLabel525() { runLabelCommand<DiskLabel525Data>(labelQuestion, labels::printDiskLabel525); }
void printDiskSleeve() { runLabelCommand<DiskSleeveData>(sleeveQuestion, labels::printDiskSleeve); }
// Passes the local wrapper instead of a function from labels, because this sheet needs its drive
// box first.
void printDiskContents() { runLabelCommand<DiskContentsData>(contentsQuestion, printDiskContentsSheet); }
void printCassetteInlay1() { runLabelCommand<CassetteInlay1Data>(labelQuestion, labels::printCassetteInlay1); }
void printCassetteInlay2() { runLabelCommand<CassetteInlay2Data>(labelQuestion, labels::printCassetteInlay2); }
void printLongVhsLabel() { runLabelCommand<LongVhsLabelData>(labelQuestion, labels::printLongVhsLabel); }
void printVhsLabel() { runLabelCommand<VhsLabelData>(labelQuestion, labels::printVhsLabel); }
void printBarcodeLabel() { runLabelCommand<BarcodeLabelData>(labelQuestion, labels::printBarcodeLabel); }
void printLetterLabel() { runLabelCommand<LetterLabelData>(labelQuestion, labels::printLetterLabel); }
void printLetterLabelSender() { runLabelCommand<LetterLabelSenderData>(labelQuestion, labels::printLetterLabelSender); }
void printEnvelope() { runLabelCommand<EnvelopeData>(labelQuestion, labels::printEnvelope); }
void printEnvelopeSender() { runLabelCommand<EnvelopeSenderData>(labelQuestion, labels::printEnvelopeSender); }
void printSenderTag() { runLabelCommand<SenderTagData>(labelQuestion, labels::printSenderTag); }
void printSchoolLabel() { runLabelCommand<SchoolLabelData>(labelQuestion, labels::printSchoolLabel); }
void printFolderLabel() { runLabelCommand<FolderLabelData>(labelQuestion, labels::printFolderLabel); }

// Both callbacks hold the figures by reference, so they may run only while this function is
// active, and the calculating one has to run before the printing one.
void printInvoice() {
    // The form values of this pass; every pass starts them at 0.
    forms::InvoiceFigures invoiceFigures{};
    runFormCommand<InvoiceData>(
        invoiceQuestion,
        [&] {
            invoiceFigures = forms::calculateInvoice(record<InvoiceData>(), convertVat<InvoiceData>());
            // Printable figures give true without calling the right side. Otherwise
            // refuseUncomputableFigures beeps, shows its box and returns false, so the user has
            // already been told when the callback reports the refusal.
            return forms::printable(invoiceFigures) || refuseUncomputableFigures();
        },
        [&](printer::PrintJob& job) {
            // The invoice layout also gets the transfer record, so a change to the transfer data
            // can reach the printed invoice.
            forms::printInvoice(job, record<InvoiceData>(), record<TransferData>(), invoiceFigures);
        });
}

// Works in the same two steps as printInvoice, but the layout needs only the receipt's own record
// and figures.
void printReceipt() {
    forms::ReceiptFigures receiptFigures{};
    runFormCommand<ReceiptData>(
        receiptQuestion,
        [&] {
            receiptFigures = forms::calculateReceipt(record<ReceiptData>(), convertVat<ReceiptData>());
            return forms::printable(receiptFigures) || refuseUncomputableFigures();
        },
        [&](printer::PrintJob& job) { forms::printReceipt(job, record<ReceiptData>(), receiptFigures); });
}

void printParcelLabel() {
    // The empty second argument stands where invoice and receipt pass their calculation: this form
    // has no figures to work out beforehand.
    runFormCommand<ParcelLabelData>(
        parcelQuestion, {}, [](printer::PrintJob& job) { forms::printParcelLabel(job, record<ParcelLabelData>()); });
}

void chooseTransferSlip() {
    // The list box gets its rows from the callback by number, and bankChoice turns the number
    // picked into one of three outcomes: print a slip, show a note, or do nothing.
    const int chosen = shell::chooseFromList(bankListText, bankListTitle, bankListLabel,
                                             [](int n) { return std::string(forms::bankItemText(n)); });
    const forms::BankChoice choice = forms::bankChoice(chosen);
    switch (choice.result) {
    case forms::BankChoiceResult::slip:
        // Only the layout is copied into the callback, while the transfer record is fetched when
        // the slip is printed.
        runFormCommand<TransferData>(transferQuestion, {}, [layout = choice.layout](printer::PrintJob& job) {
            forms::printTransferSlip(job, record<TransferData>(), layout);
        });
        break;
    case forms::BankChoiceResult::note:
        shell::showWaitBox(bankNote, bankNoteTitle);
        // The pause has to stand between opening and closing, or the note would vanish at once.
        // Nothing is printed on this path.
        host::delayMs(bankNoteMs);
        shell::closeWaitBox();
        break;
    case forms::BankChoiceResult::nothing: break;
    }
}

void printHandbook() {
    // Any answer but yes ends the command before the manual is looked up.
    if (!shell::askYesNo(handbookQuestion, handbookTitle)) return;
    // Found nowhere: said so, and the printer is not even asked.
    if (shell::locateManual().empty()) {
        errorBeep();
        shell::showInfo(shell::manualMissingText, inputErrorTitle);
        return;
    }
    // The result is not needed, since the clean-up is the same whether the job was printed or
    // given up. After a failed job printWhenReady can call the layout again, so it must be able to
    // print the manual from the start each time.
    printWhenReady([](printer::PrintJob& job) { shell::printManual(job); });
    // Also when the check was given up and no box was opened.
    shell::closeWaitBox();
}

}  // namespace labelcore

/*
 * Builds complete printer jobs as byte strings that tests can interpret, draw or scan. The fixture
 * fills a record with sample data, hands it to a layout and returns what the layout sent, with a
 * reset code in front. Small helpers make single jobs, some with a style, number or copy count
 * chosen by the test; everyKind() runs them and the other layouts through a range of style numbers
 * and returns the results with names. All jobs use the one print job inherited from the base
 * fixture, so they are made one after another.
 */
#pragma once
// Print jobs as zak sends them: every label and form kind in every style, with fields filled,
// captured from the layouts through a printer port on a file.
#include <functional>
#include <string>
#include <vector>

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
#include "print/labels/label_bytes.h"
#include "print/labels/letter_label.h"
#include "print/labels/school_label.h"
#include "print/labels/sender_tag.h"
#include "print/labels/vhs_label.h"
#include "records/records.h"

namespace zakjobs {

// One finished job. The bytes include the leading reset, so they can be interpreted on their own;
// the name gives the kind and, where there is one, the style, for use in failure messages.
struct NamedJob {
    std::string name;
    std::string bytes;
};

class ZakJobs : public labeltest::LabelTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, then the record defaults. A derived fixture that
        // overrides SetUp() has to call this one before it prints.
        LabelTest::SetUp();
        records::setStartupDefaults();
    }

    // One job: the printer check's reset, then what the layout sends.
    std::string printedJob(const std::function<void()>& print) {
        // The capture is restarted before the layout runs and read after it, so the order of these
        // calls matters. print is called here and not stored, which is why the lambdas passed in
        // may capture their caller's locals by reference.
        restart();
        print();
        // Two bytes, ESC and @: the hex escape ends after 1b because @ is no hex digit. The size
        // check in everyKind() counts on this length.
        return "\x1b@" + printed();
    }

    // Several copies go into one job: 20 labels of 15 lines make 300 lines, which at six lines an
    // inch run over five 12 inch sheets.
    std::string diskLabel35(records::Choice style, double copies = 1) {
        records::DiskLabel35Data d;
        d.number = "17";
        d.styleSize = style;
        d.programName = "Textverarbeitung";
        d.programVersion = "Version 2.1";
        d.copyrightNote = "(c) 1993 Beispiel";
        return printedJob([&] { labels::printDiskLabel35(job, d, copies); });
    }

    std::string diskSleeve(records::Choice style) {
        records::DiskSleeveData d;
        d.diskNumber = "42";
        d.diskKind = "3.5 HD";
        d.fontStyle = style;
        d.softwareName = "Tabellen";
        d.remarks = "Sicherung";
        return printedJob([&] { labels::printDiskSleeve(job, d); });
    }

    // The number goes into the record unchanged. Tests pass "abc 9" and expect it to scan as "ABC
    // 9", so no upper-casing is done here.
    std::string barcode(const std::string& number, records::Choice size, double copies = 1) {
        records::BarcodeLabelData d;
        d.articleNumber = number;
        d.articleName = "Schrauben M4";
        d.labelSize = size;
        return printedJob([&] { labels::printBarcodeLabel(job, d, copies); });
    }

    std::string invoice() {
        records::InvoiceData d;
        d.sellerName = "Hans Muster";
        d.sellerStreet = "Hauptstr. 1";
        d.sellerCity = "12345 Dorf";
        d.buyerName = "Erika Beispiel";
        d.article1 = "Disketten 3.5";
        d.amount1 = "19.99";
        d.vatPercent = "15";
        records::TransferData bank;
        bank.bankName = "Sparkasse";
        // The rate is given twice, as text in the record and as a number to the calculation.
        // Change both together, or the record and the sums disagree.
        return printedJob([&] { forms::printInvoice(job, d, bank, forms::calculateInvoice(d, 15)); });
    }

    // Every kind, every style that prints.
    std::vector<NamedJob> everyKind() {
        std::vector<NamedJob> jobs;
        // A style a kind does not have prints nothing but the check's reset.
        auto keep = [&](std::string name, std::string bytes) {
            // Two bytes are the reset alone, so only a job with at least one byte from the layout
            // is kept.
            if (bytes.size() > 2) jobs.push_back({std::move(name), std::move(bytes)});
        };
        // For layouts without a helper of their own: print runs at once, inside this call, so the
        // loop's s and copies still have their current values.
        auto add = [&](std::string name, const std::function<void()>& print) {
            keep(std::move(name), printedJob(print));
        };
        // Six style numbers are tried on each kind, whether it has that many or not; the size
        // check in keep drops those that print nothing.
        for (records::Choice s = 0; s < 6; ++s) {
            const std::string style = " style " + std::to_string(s);
            double copies = 2;
            // The helper returns a whole job with its reset, so it goes to keep directly; add
            // would run printedJob() a second time. Two copies here also bring the step from one
            // label to the next into the job.
            keep("3.5 disk label" + style, diskLabel35(s, copies));
            add("5.25 disk label" + style, [&] {
                records::DiskLabel525Data d;
                d.styleSize = s;
                d.number = "12345678";
                d.programName = "Spiel";
                // The assignment sets the count back to 1 and yields the variable itself, not a
                // temporary, so the call also fits a parameter that is a non-const reference. The
                // later calls written this way do the same.
                labels::printDiskLabel525(job, d, copies = 1);
            });
            keep("disk sleeve" + style, diskSleeve(s));
            add("disk contents" + style, [&] {
                records::DiskContentsData d;
                d.fontStyle = s;
                // The listing is made up here rather than read from a drive, so the job is the
                // same on each machine.
                labels::DriveListing listing{1457664, 1024, {}};
                host::DirEntry e;
                e.name = "BRIEF.TXT";
                e.size = 1234;
                listing.entries.push_back(e);
                labels::printDiskContentsSheet(job, d, listing);
            });
            add("cassette inlay 1" + style, [&] {
                records::CassetteInlay1Data d;
                d.styleSize = s;
                d.artist = "Die Band";
                labels::printCassetteInlay1(job, d, copies = 1);
            });
            add("cassette inlay 2" + style, [&] {
                records::CassetteInlay2Data d;
                d.styleSize = s;
                d.title = "Lieder";
                labels::printCassetteInlay2(job, d, copies = 1);
            });
            add("long VHS label" + style, [&] {
                records::LongVhsLabelData d;
                d.styleSize = s;
                d.title1 = "Film";
                labels::printLongVhsLabel(job, d);
            });
            add("VHS label" + style, [&] {
                records::VhsLabelData d;
                d.styleSize = s;
                d.title1 = "Film";
                labels::printVhsLabel(job, d);
            });
            keep("bar code" + style, barcode("ZAK-70", s));
            add("letter label" + style, [&] {
                records::LetterLabelData d;
                d.styleSize = s;
                d.name = "Erika Beispiel";
                labels::printLetterLabel(job, d, copies = 1);
            });
            add("letter label with sender" + style, [&] {
                records::LetterLabelSenderData d;
                d.styleSize = s;
                d.name = "Erika Beispiel";
                d.senderName = "Hans Muster";
                labels::printLetterLabelSender(job, d, copies = 1);
            });
            add("envelope" + style, [&] {
                records::EnvelopeData d;
                d.fontStyle = s;
                d.name = "Erika Beispiel";
                labels::printEnvelope(job, d);
            });
            add("envelope with sender" + style, [&] {
                records::EnvelopeSenderData d;
                d.fontStyle = s;
                d.name = "Erika Beispiel";
                labels::printEnvelopeSender(job, d);
            });
            add("sender tag" + style, [&] {
                records::SenderTagData d;
                d.fontStyle = s;
                d.name = "Hans Muster";
                labels::printSenderTag(job, d, copies = 1);
            });
            add("school label" + style, [&] {
                records::SchoolLabelData d;
                d.styleSize = s;
                d.name = "Max";
                labels::printSchoolLabel(job, d, copies = 1);
            });
            add("folder label" + style, [&] {
                records::FolderLabelData d;
                d.styleSize = s;
                d.line1 = "Steuer";
                labels::printFolderLabel(job, d);
            });
        }
        // The forms have no style and are printed once, after the loop. This one is added without
        // the size check.
        jobs.push_back({"invoice", invoice()});
        add("receipt", [&] {
            records::ReceiptData d;
            d.grossAmount = "107";
            d.vatPercent = "7";
            // 107 gross at 7 percent is 100 net plus 7 tax. As with the invoice, the rate in the
            // record and the one passed here have to match.
            forms::printReceipt(job, d, forms::calculateReceipt(d, 7));
        });
        add("parcel label", [&] { forms::printParcelLabel(job, records::ParcelLabelData{}); });
        // Both slip layouts are printed from a record with no field set by the test.
        add("transfer slip 1",
            [&] { forms::printTransferSlip(job, records::TransferData{}, forms::TransferLayout::layout1); });
        add("transfer slip 2",
            [&] { forms::printTransferSlip(job, records::TransferData{}, forms::TransferLayout::layout2); });
        return jobs;
    }
};

}  // namespace zakjobs

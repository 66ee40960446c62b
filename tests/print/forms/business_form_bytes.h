/*
 * Keeps sample input and the bytes expected from it side by side. A test fills its record with
 * fillHead or fillInvoice, prints it, and compares the result with head, signatureTop and
 * signatureRest joined around its own middle part. The expected strings repeat the filled values
 * as padded literals, so a changed value has to be changed in both places.
 */
#pragma once
// What the invoice and the receipt print alike for the same seller, buyer, town and date.
#include <string>

#include "form_bytes.h"
#include "records/records.h"

namespace formtest {

// Takes a record of any type with these seven members; the form tests pass InvoiceData and
// ReceiptData.
template <class Form>
void fillHead(Form& form) {
    // Values with umlauts or ß go through _cp because the expected bytes are CP437; plain ASCII
    // values are the same in both encodings.
    form.sellerName = "Müller Bürobedarf"_cp;
    form.sellerStreet = "Hauptstraße 5"_cp;
    form.sellerCity = "München"_cp;
    form.buyerName = "Erika Mustermann";
    form.buyerStreet = "Lindenweg 12";
    form.buyerCity = "12345 Musterstadt";
    form.date = "12.01.1993";
}

// The invoice of the form tests: four articles at 15 %, to be paid to a bank in München.
inline void fillInvoice(records::InvoiceData& invoice, records::TransferData& bank) {
    fillHead(invoice);
    invoice.article1 = "Schreibtisch";
    // The amounts are typed text and include VAT: 100 + 19.99 + 0.5 + 1000 = 1120.49 is the total
    // to pay.
    invoice.amount1 = "100";
    invoice.article2 = "Lampe";
    invoice.amount2 = "19.99";
    invoice.article3 = "Bleistift";
    invoice.amount3 = "0.5";
    invoice.article4 = "Computer";
    invoice.amount4 = "1000";
    invoice.vatPercent = "15";
    bank.bankName = "Stadtsparkasse München"_cp;
    bank.recipientAccount = "1234567";
    bank.bankCode = "701 500 00";
}

// n must not be negative: it would turn into a huge unsigned length.
inline std::string blanks(int n) { return std::string(n, ' '); }

// The head of both forms for fillHead's record, under its title.
inline std::string head(const std::string& title) {
    using namespace esc;
    // Seller values are right-aligned in 25 columns, as with 18 blanks before the 7 letters of
    // München. Bold and letter quality are still on after the last line, so each form switches
    // them off at its own end.
    return join({
        line({printerReset, unidirectionalOn, boldOn, letterQualityOn, blanks(46),
              "┌───────────────────────────────┐"_cp}),
        line({"                                              │            Absender           │"_cp}),
        line({"                                              ├───────────────────────────────┤"_cp}),
        line({"                                              │  "_cp, "        Müller Bürobedarf"_cp, "    │"_cp}),
        line({"                                              │  "_cp, "            Hauptstraße 5"_cp, "    │"_cp}),
        line({"                                              │  "_cp, "                  München"_cp, "    │"_cp}),
        line({"                                              └───────────────────────────────┘"_cp}),
        emptyLines(1),
        line({expandedOn, "                           " + title}),
        line({expandedOff, "    ┌─                                  ─┐"_cp}),
        line({letterQualityOff, boldOff, superscriptOn, condensedOn, "             Herrn / Frau / Firma "}),
        emptyLines(1),
        line({letterQualityOn, boldOn, superscriptOff, condensedOff, "        ", "Erika Mustermann"}),
        emptyLines(1),
        line({"        ", "Lindenweg 12"}),
        emptyLines(1),
        line({"        ", "12345 Musterstadt"}),
        emptyLines(1),
        line({"    └─                                  ─┘"_cp}),
    });
}

// Kept apart from signatureRest because the invoice prints its ownership note between the two,
// while the receipt joins them directly.
inline const std::string signatureTop =
    emptyLines(2) + line({"      ┌───────────────────────────────────────────────────────────────────────┐"_cp});
inline const std::string signatureRest = join({
    line({"      │                                         "_cp, "                  München"_cp, "     │"_cp}),
    line({"      │  ......................                           .................   │"_cp}),
    line({"      │  Stempel / Unterschrift                            Ort                │"_cp}),
    line({"      │                                         "_cp, "               12.01.1993", "     │"_cp}),
    line({"      │                                                   .................   │"_cp}),
    line({"      │                                                    Datum              │"_cp}),
    line({"      └───────────────────────────────────────────────────────────────────────┘"_cp}),
});

}  // namespace formtest

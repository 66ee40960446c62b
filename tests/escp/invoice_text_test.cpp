// The invoice's text layer read by pdftotext: the form's lines, letters and frames as the
// layout prints them, in reading order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/pdf_document.h"
#include "escp/pdf_tools.h"
#include "print/forms/business_form_bytes.h"
#include "print/forms/form_calculation.h"
#include "print/forms/invoice_form.h"

namespace {

using namespace formtest;

// Adds a filled invoice and its bank transfer to the base fixture, from which the tests take the
// print job and the bytes it printed.
class InvoiceText : public FormPrint {
protected:
    void SetUp() override {
        // This override hides the base version, so it has to be called explicitly, and first.
        FormPrint::SetUp();
        fillInvoice(invoice, bank);
    }
    records::InvoiceData invoice;
    records::TransferData bank;
};

// Whether want's lines come in lines in this order, others between them allowed.
bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
    // The search goes through lines once and takes the earliest match for each wanted line, which
    // leaves the most lines for the rest. An empty want is in order by definition.
    auto at = lines.begin();
    for (const std::string& w : want) {
        at = std::find(at, lines.end(), w);
        if (at == lines.end()) return false;
        // Stepping past the match makes a line wanted twice occur twice: {a, a} is not found in
        // {a}.
        ++at;
    }
    return true;
}

// Takes the invoice the whole way: printer bytes, interpreted pages, PDF, then the text pdftotext
// reads back.
TEST_F(InvoiceText, ThePdfReadsAsTheFormsLines) {
    if (!pdftest::installed("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    ASSERT_NE(fonts, nullptr);
    // The prices include the 15 % tax: 100.00 + 19.99 + 0.50 + 1000.00 = 1120.49, divided by 1.15
    // gives 974.34 net, and 146.15 remains as tax. Other goods or another rate need new sums in
    // the table below.
    ASSERT_TRUE(forms::printInvoice(job, invoice, bank, forms::calculateInvoice(invoice, 15)));
    const escp::PrintedJob interpreted = escp::interpretJob(printed());
    ASSERT_FALSE(interpreted.pages.empty());
    // The form's pica lines as the layout prints them (the invoice test's table).
    const std::vector<std::string> expected = {
        "                                              ┌───────────────────────────────┐",
        "                                              │            Absender           │",
        "                                              ├───────────────────────────────┤",
        "                                              │          Müller Bürobedarf    │",
        "                                              │              Hauptstraße 5    │",
        "                                              │                    München    │",
        "                                              └───────────────────────────────┘",
        "    ┌─                                  ─┐",
        "        Erika Mustermann",
        "        Lindenweg 12",
        "        12345 Musterstadt",
        "    └─                                  ─┘",
        "      ┌─────┬────────────────────────────────────────────────┬────────────────┐",
        "      │ Pos │ Artikelbezeichnung                             │  Betrag in  DM │",
        "      ├─────┼────────────────────────────────────────────────┼────────────────┤",
        "      │  1  │                                  Schreibtisch  │      100.00 DM │",
        "      │  2  │                                         Lampe  │       19.99 DM │",
        "      │  3  │                                     Bleistift  │        0.50 DM │",
        "      │  4  │                                      Computer  │     1000.00 DM │",
        "      ├─────┴────────────────────────────────────────────────┼────────────────┤",
        "      │                                             Netto    │      974.34 DM │",
        "      │                                        15 % MwSt.    │      146.15 DM │",
        "      │     zu zahlender Endbetrag in DM incl. 15 % MwSt.    │     1120.49 DM │",
        "      └──────────────────────────────────────────────────────┴────────────────┘",
        "      │ Die Ware bleibt bis zur vollständigen Bezahlung unser Eigentum .      │",
        "      │                                                           München     │",
        "      │  Stempel / Unterschrift                            Ort                │",
        "      │                                                        12.01.1993     │",
        "      └───────────────────────────────────────────────────────────────────────┘",
        "              Stadtsparkasse München              1234567         701 500 00",
    };
    // mkdtemp writes the directory's real name over the X's, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/invoice_text_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string pdf = std::string(pattern) + "/invoice.pdf";
    // If no document could be made, an empty file is written; the expected lines cannot be found
    // in it, so the test still fails.
    pdftest::writeFile(pdf, escp::pdfDocument(interpreted.pages, *fonts, escp::PaperKind::a4).value_or(""));
    // 7.2 equals 72 / 10, the width in points of a character at ten to the inch.
    const pdftest::TextLayer text = pdftest::textLayer(pdf, 7.2);
    // Removed before the checks, because a failing ASSERT leaves the function at once and the
    // directory would stay behind.
    std::filesystem::remove_all(pattern);
    ASSERT_TRUE(text.ok) << text.output;
    EXPECT_TRUE(inOrder(text.columns, expected)) << text.output;
    // The same lines compared as words, so a failure in only one of the two checks tells wrong
    // column positions from wrong text or order.
    EXPECT_TRUE(inOrder(text.words, pdftest::wordsOfLines(expected))) << text.output;
}

}  // namespace

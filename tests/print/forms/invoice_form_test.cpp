/*
 * Checks the printed invoice byte by byte, control codes included. The fixture fills a record and
 * bank details, print() runs calculateInvoice on them and hands the figures to printInvoice, and
 * printed() returns what reached the captured port. One test compares the whole form; the table
 * test looks only for the block built by amountLines, so that many figures can be tried without
 * repeating the rest. The remaining tests cover the typed date and figures that cannot be printed.
 */
#include "print/forms/invoice_form.h"

#include <gtest/gtest.h>

#include <string>

#include "business_form_bytes.h"
#include "host/clock.h"
#include "print/forms/form_calculation.h"
#include "terminal/scripted_clock.h"

namespace {

using namespace formtest;
using namespace formtest::esc;

const std::string spacer = line({"      │     │                                                │                │"_cp});
// The caller pads both texts: the article to 45 columns, as 33 blanks plus the 12 letters of
// Schreibtisch, and the amount to 10. Nothing is cut or filled here, so a wrong width shows up as
// a shifted frame.
std::string articleLine(char pos, const std::string& article45, const std::string& amount10) {
    return line({"      │  "_cp, std::string(1, pos), "  │ "_cp, article45, "  │  "_cp, amount10, " DM │"_cp});
}
const std::string sumRule =
    line({"      ├──────────────────────────────────────────────────────┼────────────────┤"_cp});

// The article table from its first article line to its bottom, for amounts a1..a4 and the
// net, VAT and total as printed, and the rate as printed in its two places.
std::string amountLines(const std::string (&amounts)[4], const std::string& net, const std::string& vat,
                        const std::string& total, const std::string& rate) {
    // The rate has to come two columns wide, as in " 7"; a longer one such as "7.5" moves the
    // right-hand frame of its two lines by a column.
    return join({
        articleLine('1', blanks(33) + "Schreibtisch", amounts[0]),
        spacer,
        articleLine('2', blanks(40) + "Lampe", amounts[1]),
        spacer,
        articleLine('3', blanks(36) + "Bleistift", amounts[2]),
        spacer,
        articleLine('4', blanks(37) + "Computer", amounts[3]),
        spacer,
        line({"      ├─────┴────────────────────────────────────────────────┼────────────────┤"_cp}),
        line({"      │                                             Netto    │  "_cp, net, " DM │"_cp}),
        sumRule,
        line({"      │                                        "_cp, rate, " % MwSt.    │  "_cp, vat, " DM │"_cp}),
        sumRule,
        line({"      │     zu zahlender Endbetrag in DM incl. "_cp, rate, " % MwSt.    │  "_cp, total, " DM │"_cp}),
        line({"      └──────────────────────────────────────────────────────┴────────────────┘"_cp}),
    });
}

class Invoice : public FormPrint {
protected:
    // Overriding SetUp replaces the one of the base class, so that one is called explicitly before
    // the record is filled.
    void SetUp() override {
        FormPrint::SetUp();
        fillInvoice(invoice, bank);
    }

    // The figures are calculated anew at each call, so a test changes the record first and prints
    // afterwards. The rate is passed separately and may differ from the typed vatPercent.
    bool print(double rate) { return forms::printInvoice(job, invoice, bank, forms::calculateInvoice(invoice, rate)); }

    records::InvoiceData invoice;
    records::TransferData bank;
};

TEST_F(Invoice, PrintsTheWholeFormWithTotalsAndBankDetails) {
    const std::string expected = join({
        head("Rechnung"),
        emptyLines(5),
        line({"      ┌─────┬────────────────────────────────────────────────┬────────────────┐"_cp}),
        line({"      │ Pos │ Artikelbezeichnung                             │  Betrag in  DM │"_cp}),
        line({"      ├─────┼────────────────────────────────────────────────┼────────────────┤"_cp}),
        spacer,
        amountLines({"    100.00", "     19.99", "      0.50", "   1000.00"}, "    974.34", "    146.15", "   1120.49",
                    "15"),
        signatureTop,
        line({"      │ Die Ware bleibt bis zur vollständigen Bezahlung unser Eigentum .      │"_cp}),
        line({"      ├───────────────────────────────────────────────────────────────────────┤"_cp}),
        signatureRest,
        emptyLines(1),
        line({"      ", "        Stadtsparkasse München"_cp, "         ", "     1234567", "    ", "     701 500 00"}),
        line({"      ...............................       ...............    ................"}),
        line({letterQualityOff, superscriptOn,
              "        Bankverbindung                        Kontonummer        Bankleitzahl "}),
        boldOff,
        superscriptOff,
        bidirectionalOn,
        formFeed,
    });
    EXPECT_TRUE(print(15));
    EXPECT_EQ(printed(), expected);
}

TEST_F(Invoice, AmountLinesFollowTheFigures) {
    struct Case {
        const char* name;
        const char* amounts[4];
        // What was typed and what was calculated with are separate, since the form shows the typed
        // text only if it agrees with the rate.
        const char* vatText;
        double rate;
        // Expected texts with their padding, amounts to 10 columns. An 11-character amount such as
        // 10000000.00 is expected whole and widens its line.
        std::string printed[4], net, vat, total, rateShown;
    };
    const Case cases[] = {
        {"all empty",
         {"", "", "", ""},
         "15",
         15,
         {"      0.00", "      0.00", "      0.00", "      0.00"},
         "      0.00",
         "      0.00",
         "      0.00",
         "15"},
        {"not numbers count as 0",
         {"12,50", "abc", " ", "5 "},
         "15",
         15,
         {"      0.00", "      0.00", "      0.00", "      0.00"},
         "      0.00",
         "      0.00",
         "      0.00",
         "15"},
        {"negative",
         {"-100", "", "", ""},
         "15",
         15,
         {"   -100.00", "      0.00", "      0.00", "      0.00"},
         "    -86.96",
         "    -13.04",
         "   -100.00",
         "15"},
        {"ten million is wider than its field",
         {"10000000", "", "", ""},
         "15",
         15,
         {"10000000.00", "      0.00", "      0.00", "      0.00"},
         "8695652.17",
         "1304347.83",
         "10000000.00",
         "15"},
        {"one-digit rate right-aligned",
         {"100", "19.99", "0.5", "1000"},
         "7",
         7,
         {"    100.00", "     19.99", "      0.50", "   1000.00"},
         "   1047.19",
         "     73.30",
         "   1120.49",
         " 7"},
        {"rate with a fraction printed whole",
         {"100", "19.99", "0.5", "1000"},
         "7.5",
         7.5,
         {"    100.00", "     19.99", "      0.50", "   1000.00"},
         "   1042.32",
         "     78.17",
         "   1120.49",
         "7.5"},
        {"rate that fell back to 14 prints as 14",
         {"100", "19.99", "0.5", "1000"},
         "16%",
         14,
         {"    100.00", "     19.99", "      0.50", "   1000.00"},
         "    982.89",
         "    137.60",
         "   1120.49",
         "14"},
        {"typed halves round up",
         {"0.125", "2.675", "1.005", "-2.675"},
         "15",
         15,
         {"      0.13", "      2.68", "      1.01", "     -2.68"},
         "      0.98",
         "      0.15",
         "      1.13",
         "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh job the output of earlier cases would stay in the file, and contains()
        // could find a match there.
        restart();
        invoice.amount1 = c.amounts[0];
        invoice.amount2 = c.amounts[1];
        invoice.amount3 = c.amounts[2];
        invoice.amount4 = c.amounts[3];
        invoice.vatPercent = c.vatText;
        EXPECT_TRUE(print(c.rate));
        EXPECT_TRUE(contains(printed(), amountLines(c.printed, c.net, c.vat, c.total, c.rateShown)));
    }
}

TEST_F(Invoice, SignatureBlockShowsTheTypedDateNotToday) {
    host::LocalTime today;
    today.year = 1993;
    today.month = 4;
    today.day = 2;
    // The clock is set to a day other than the typed one, so a form that printed today's date
    // would be noticed.
    term::ScriptedClock clock(today);
    host::setClock(&clock);
    invoice.date = "1. April";
    print(15);
    // The host was given a pointer to a local object, so it is taken back before the clock goes
    // out of scope.
    host::setClock(nullptr);
    EXPECT_TRUE(contains(printed(), line({"      │                                         "_cp,
                                          blanks(17) + "1. April", "     │"_cp})));
    // This is how 2 April 1993 would look with day and month padded to two columns.
    EXPECT_FALSE(contains(printed(), " 2. 4.1993"));
}

TEST_F(Invoice, FiguresThatAreNoNumbersPrintNothing) {
    // A rate of -100 divides by zero; amounts near the largest double overflow the total.
    EXPECT_FALSE(print(-100));
    // Each amount alone fits a double, but their sum of 2E308 is beyond its largest value of about
    // 1.8E308 and becomes infinite.
    invoice.amount1 = "1E308";
    invoice.amount2 = "1E308";
    EXPECT_FALSE(print(15));
    // Both refused calls used the same job, so empty output shows that neither sent even the
    // printer reset of the head.
    EXPECT_EQ(printed(), "");
}

}  // namespace

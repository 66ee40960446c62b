/*
 * Checks the printed receipt byte by byte, with the head and signature block it shares with the
 * invoice. The fixture fills a record, print() passes it through calculateReceipt and then
 * printReceipt, and the tests read the captured bytes. One test compares the whole form; the table
 * test varies gross, net and rate and looks only for the block built by sumBox.
 */
#include "print/forms/receipt_form.h"

#include <gtest/gtest.h>

#include <string>

#include "business_form_bytes.h"
#include "print/forms/form_calculation.h"

namespace {

using namespace formtest;
using namespace formtest::esc;

// The box with the rate, the amount in words, net and gross.
std::string sumBox(const std::string& rate, const std::string& net, const std::string& gross) {
    // The amount in words is the same for all figures because it is a typed field of the record
    // and is not derived from the amounts. It ends at column 45 of its place, 29 blanks plus 16
    // letters. Rate and amounts must come padded, to 2 and 10 columns.
    return join({
        emptyLines(2),
        line({"      ┌────────────────────────────────────────────────┐"_cp}),
        line({"      │ Erhaltender Endbetrag in DM incl. "_cp, rate, " %   MwSt. │"_cp}),
        line({"      ├────────────────────────────────────────────────┤"_cp}),
        line({"      │  "_cp, blanks(29) + "einhundertsieben", " │"_cp}),
        line({"      ├─────────────────────────┬──────────────────────┤"_cp}),
        line({"      │ Betrag    Netto  -->    │     "_cp, net, " DM    │"_cp}),
        line({"      │                         │                      │"_cp}),
        line({"      │ Betrag    Brutto -->    │     "_cp, gross, " DM    │"_cp}),
        line({"      └─────────────────────────┴──────────────────────┘"_cp}),
    });
}

class Receipt : public FormPrint {
protected:
    void SetUp() override {
        FormPrint::SetUp();
        // Fills only the shared fields. The net amount is left unset here, so by default it is
        // calculated from the gross: 107 / 1.07 = 100.
        fillHead(receipt);
        receipt.article1 = "Beratung";
        receipt.article2 = "Fahrtkosten";
        receipt.amountInWords = "einhundertsieben";
        receipt.grossAmount = "107";
        receipt.vatPercent = "7";
    }

    bool print(double rate) { return forms::printReceipt(job, receipt, forms::calculateReceipt(receipt, rate)); }

    records::ReceiptData receipt;
};

TEST_F(Receipt, PrintsTheWholeFormWithoutOwnershipNote) {
    // The receipt has no amount column, so its article column is wider than the invoice's: 55
    // columns for the text, as 47 blanks plus the 8 letters of Beratung.
    const std::string spacer =
        line({"      │     │                                                                 │"_cp});
    const std::string expected = join({
        head("Quittung"),
        emptyLines(5),
        line({"      ┌─────┬─────────────────────────────────────────────────────────────────┐"_cp}),
        line({"      │ Pos │                       Artikelbezeichnung                        │"_cp}),
        line({"      ├─────┼─────────────────────────────────────────────────────────────────┤"_cp}),
        spacer,
        line({"      │  1  │ "_cp, blanks(47) + "Beratung", "         │"_cp}),
        spacer,
        line({"      │  2  │ "_cp, blanks(44) + "Fahrtkosten", "         │"_cp}),
        spacer,
        line({"      └─────┴─────────────────────────────────────────────────────────────────┘"_cp}),
        sumBox(" 7", "    100.00", "    107.00"),
        signatureTop,
        signatureRest,
        letterQualityOff,
        boldOff,
        bidirectionalOn,
        formFeed,
    });
    EXPECT_TRUE(print(7));
    EXPECT_EQ(printed(), expected);
}

TEST_F(Receipt, ComputesWhicheverAmountIsMissing) {
    struct Case {
        const char* name;
        const char* gross;
        const char* net;
        const char* vatText;
        double rate;
        std::string rateShown, netShown, grossShown;
    };
    // A missing gross is net plus VAT, as in 100 + 15 = 115. If both are typed, they are printed
    // as they stand, even a gross of 50 below a net of 100.
    const Case cases[] = {
        {"net from gross", "107", "", "7", 7, " 7", "    100.00", "    107.00"},
        {"gross from net", "", "100", "15", 15, "15", "    100.00", "    115.00"},
        {"both as entered, unchecked", "50", "100", "15", 15, "15", "    100.00", "     50.00"},
        {"neither", "", "", "15", 15, "15", "      0.00", "      0.00"},
        // 2.50 + 0.175 is 2.675, which the binary sum holds as a hair below the half.
        {"computed half rounds up", "", "2.50", "7", 7, " 7", "      2.50", "      2.68"},
        {"rate with a fraction", "", "100", "7.5", 7.5, "7.5", "    100.00", "    107.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Both amounts are set in each case, empty ones too; otherwise the 107 from SetUp or a
        // value of the case before would count as typed.
        receipt.grossAmount = c.gross;
        receipt.netAmount = c.net;
        receipt.vatPercent = c.vatText;
        EXPECT_TRUE(print(c.rate));
        EXPECT_TRUE(contains(printed(), sumBox(c.rateShown, c.netShown, c.grossShown)));
    }
}

// The fixture has a gross but no net, so the net would be 107 divided by 1 - 100/100, which is
// zero.
TEST_F(Receipt, RateOfMinusHundredPrintsNothing) {
    EXPECT_FALSE(print(-100));
    EXPECT_EQ(printed(), "");
}

}  // namespace

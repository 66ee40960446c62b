/*
 * Checks the exact bytes printTransferSlip sends for a bank transfer form in its two layouts. The
 * fixture fills one record, a test prints it through the job and then compares printed() with a
 * string joined from commands, blanks and line ends. The first two tests compare the whole output,
 * so a field that moves by one column or one line fails them. The third looks at the edges of the
 * field widths, with an empty field and with full ones.
 */
#include "print/forms/transfer_slip.h"

#include <gtest/gtest.h>

#include <string>

#include "form_bytes.h"

namespace {

using namespace formtest;
using namespace formtest::esc;
using forms::TransferLayout;

std::string blanks(int n) { return std::string(n, ' '); }

// The reset comes first because it would cancel modes set before it. The closing gives the
// paper-end check back last.
const std::string opening = join({printerReset, paperEndOff, letterQualityOn, boldOn, doubleStrikeOn});
const std::string closing = join({letterQualityOff, boldOff, doubleStrikeOff, paperEndOn});

class TransferSlip : public FormPrint {
protected:
    void SetUp() override {
        FormPrint::SetUp();
        transfer.recipient = "Stadtwerke München"_cp;
        transfer.bankCode = "70150000";
        transfer.recipientAccount = "987654";
        transfer.bankName = "Stadtsparkasse München"_cp;
        transfer.purpose = "Rechnung 4711";
        transfer.amount = "123,45";
        transfer.payerAccount = "12345";
        transfer.payer = "Erika Mustermann";
        transfer.date = "12.01.93";
    }

    records::TransferData transfer;
};

TEST_F(TransferSlip, OlderFormHasTheAmountOnceAfterAsterisks) {
    // Recipient, accounts, purpose and date are right-aligned: 24 blanks and 18 characters make
    // the recipient's 42 columns. The sum needs one byte per umlaut, hence the _cp literals.
    const std::string expected = join({
        line({opening, blanks(24) + "Stadtwerke München"_cp, "  ", "70150000"}),
        emptyLines(1),
        line({blanks(8) + "987654", "  ", "Stadtsparkasse München"_cp}),
        emptyLines(2),
        line({blanks(27) + "Rechnung 4711", "  ***", "123,45"}),
        emptyLines(3),
        line({blanks(9) + "12345", "  ", "Erika Mustermann"}),
        emptyLines(2),
        line({blanks(22) + "12.01.93"}),
        emptyLines(12),
        closing,
    });
    forms::printTransferSlip(job, transfer, TransferLayout::layout1);
    EXPECT_EQ(printed(), expected);
}

TEST_F(TransferSlip, CurrentFormsHaveTheDateFirstAndTheAmountTwice) {
    // Names and purpose now start flush left after three blanks. The amount is right-aligned
    // twice, in 52 columns (46 + 6) and in 25 (19 + 6).
    const std::string expected = join({
        line({opening, blanks(34) + "12.01.93"}),
        emptyLines(2),
        line({"   ", "Stadtwerke München"_cp}),
        emptyLines(1),
        line({blanks(14) + "987654", "  ", blanks(22) + "70150000"}),
        emptyLines(1),
        line({"   ", "Stadtsparkasse München"_cp}),
        emptyLines(1),
        line({blanks(46) + "123,45"}),
        emptyLines(1),
        line({"   ", "Rechnung 4711"}),
        emptyLines(3),
        line({"   ", "Erika Mustermann"}),
        emptyLines(1),
        line({blanks(15) + "12345", " ", blanks(19) + "123,45"}),
        emptyLines(7),
        closing,
    });
    forms::printTransferSlip(job, transfer, TransferLayout::layout2);
    EXPECT_EQ(printed(), expected);
}

TEST_F(TransferSlip, EmptyAndFullFieldsKeepTheirPlaces) {
    // An empty recipient still takes its 42 columns; a full one fills them exactly.
    transfer.recipient = "";
    forms::printTransferSlip(job, transfer, TransferLayout::layout1);
    // After the opening come 42 blanks for the field, 2 for the gap, 8 digits and the line end: 54
    // bytes.
    EXPECT_EQ(printed().substr(0, opening.size() + 54), opening + blanks(44) + "70150000\r\n");

    restart();
    transfer.recipient = std::string(42, 'R');
    transfer.amount = "1234567,89";
    forms::printTransferSlip(job, transfer, TransferLayout::layout2);
    EXPECT_TRUE(contains(printed(), "\r\n   " + std::string(42, 'R') + "\r\n"));
    // Ten characters leave 42 of the 52 columns blank, and below 15 of the 25, so the last digit
    // stays in place.
    EXPECT_TRUE(contains(printed(), "\r\n" + blanks(42) + "1234567,89\r\n"));
    EXPECT_TRUE(contains(printed(), "\r\n" + blanks(15) + "12345 " + blanks(15) + "1234567,89\r\n"));
}

}  // namespace

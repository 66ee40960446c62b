/*
 * Checks the parcel label byte by byte, with its frame, captions and mode switches. The fixture
 * fills a parcel record, printParcelLabel sends it to the captured port, and the result is
 * compared with lines written out here. One test covers the whole label with ordinary values, the
 * other two fields filled to their full width. No figures are calculated, so the record alone
 * decides what is printed.
 */
#include "print/forms/parcel_label.h"

#include <gtest/gtest.h>

#include <string>

#include "form_bytes.h"

namespace {

using namespace formtest;
using namespace formtest::esc;

// form_bytes.h has no such helper, so this test brings its own; n must not be negative.
std::string blanks(int n) { return std::string(n, ' '); }

// Captions print condensed, raised or lowered, between the bold letter-quality parts.
const std::string raised = join({letterQualityOff, boldOff, superscriptOn, condensedOn});
// Goes back to bold letter quality in normal size, so that the frame and the values after a
// caption line up again. Every caption needs its matching end.
const std::string raisedEnd = join({letterQualityOn, boldOn, superscriptOff, condensedOff});
const std::string lowered = join({letterQualityOff, boldOff, subscriptOn, condensedOn});
// Superscript and subscript are switched off by the same code, so these bytes equal raisedEnd; the
// two names only keep the pairs readable.
const std::string loweredEnd = join({letterQualityOn, boldOn, subscriptOff, condensedOff});

class ParcelLabel : public FormPrint {
protected:
    void SetUp() override {
        FormPrint::SetUp();
        parcel.senderName = "Erika Mustermann";
        parcel.senderStreet = "Lindenweg 12";
        parcel.senderCity = "12345 Musterstadt";
        parcel.recipientCompany = "Bürobedarf GmbH"_cp;
        parcel.recipientName = "Max Müller"_cp;
        parcel.recipientStreet = "Hauptstraße 5"_cp;
        parcel.recipientCity = "80331 München"_cp;
        parcel.noteForRecipient = "Vorsicht Glas";
        parcel.shippingMethod = "Eilzustellung";
    }

    records::ParcelLabelData parcel;
};

TEST_F(ParcelLabel, PrintsOneFramedLabelAndFeedsThePage) {
    // Condensed captions hold more characters than the cell has columns: 48 of them stand in the
    // place of 28 normal ones. Counting characters therefore checks the frame only in lines
    // without a caption.
    const std::string cells = line({"│                            │                            │"_cp});
    // The dots for handwriting print without bold, which is switched on again before the closing
    // frame so that the next line starts bold.
    const std::string writing =
        line({"│"_cp, boldOff, "                               ........................", boldOn, "  │"_cp});
    // Values are right-aligned: sender and note in 25 columns, shipping method in 24, company in
    // 26, and the recipient's name, street and city in 54. The name, for example, is 44 blanks
    // plus the 10 letters of Max Müller.
    const std::string expected = join({
        line({printerReset, unidirectionalOn, condensedOff, letterQualityOn, boldOn,
              "Packetaufkleber ausschneiden und aufkleben."}),
        emptyLines(5),
        line({"┌─────────────────────────────────────────────────────────┐"_cp}),
        line({"│"_cp, lowered, " Absender   ", loweredEnd, "                     │                            │"_cp}),
        cells,
        line({"│  "_cp, blanks(9) + "Erika Mustermann", " │"_cp, "                            │"_cp}),
        line({"│  "_cp, blanks(13) + "Lindenweg 12", " │"_cp, raised,
              "     Bitte frei lassen für einen Paketzettel    "_cp, raisedEnd, "│"_cp}),
        cells,
        line({"│  "_cp, blanks(8) + "12345 Musterstadt", " │"_cp, " ┌────────────────────────┐ │"_cp}),
        line({"│────────────────────────────┤"_cp, " │"_cp, raised, "      Vermerke  über  Versandformen "_cp,
              raisedEnd, "   │ │"_cp}),
        line({"│"_cp, raised, " Für kurze Mitteilungen an den Empfänger        "_cp, raisedEnd,
              "│ │                        │ │"_cp}),
        line({"│                            │ │"_cp, blanks(11) + "Eilzustellung", "│ │"_cp}),
        line({"│  "_cp, blanks(12) + "Vorsicht Glas", " │"_cp, " └────────────────────────┘ │"_cp}),
        cells,
        line({"│────────────────────────────┘"_cp, blanks(11) + "Bürobedarf GmbH"_cp, "  │"_cp}),
        writing,
        line({"│ "_cp, blanks(44) + "Max Müller"_cp, "  │"_cp}),
        writing,
        line({"│ "_cp, blanks(41) + "Hauptstraße 5"_cp, "  │"_cp}),
        writing,
        line({"│"_cp, raised, blanks(53), "(Straße und Hausnummer,\"Packetausgabe\")    "_cp, raisedEnd, " │"_cp}),
        line({"│                                                         │"_cp}),
        line({"│ "_cp, blanks(41) + "80331 München"_cp, "  │"_cp}),
        line({"│"_cp, boldOff, "  .........................    ........................", boldOn, "  │"_cp}),
        line({"│"_cp, raised, "    Postleitzahl bitte besonders groß angeben!       (Bestimmungsort)   "_cp, raisedEnd,
              "               │"_cp}),
        line({"│"_cp, lowered, "    Paketkarten Aufkleber  A6,KL,17g                          ZAK 7.0   ", loweredEnd,
              "               │"_cp}),
        line({"└─────────────────────────────────────────────────────────┘"_cp}),
        condensedOn,
        letterQualityOff,
        boldOff,
        bidirectionalOn,
        formFeed,
    });
    forms::printParcelLabel(job, parcel);
    EXPECT_EQ(printed(), expected);
}

TEST_F(ParcelLabel, FullFieldsFitTheirCellsExactly) {
    parcel.shippingMethod = std::string(24, 'S');  // fits exactly
    // One blank is still expected before these 25 characters, since the company's place is 26
    // columns wide.
    parcel.recipientCompany = std::string(25, 'C');
    forms::printParcelLabel(job, parcel);
    // The searched text runs from the left frame to the line end, so a value that pushed the right
    // frame outwards would not match.
    EXPECT_TRUE(contains(printed(), line({"│                            │ │"_cp, std::string(24, 'S'), "│ │"_cp})));
    EXPECT_TRUE(contains(printed(), line({"│────────────────────────────┘"_cp, " " + std::string(25, 'C'), "  │"_cp})));
}

}  // namespace

/*
 * Checks the program-wide records through their field tables: the start-up defaults, the order,
 * kind and size of the fields, and that a field reference writes into the record itself. fieldsOf
 * gives a record's fields as references to either a text or a choice, and forEachRecordType visits
 * the record types in menu order. The records outlive a single test, so a test that relies on
 * their contents calls setStartupDefaults first. The field tables are compared by name, kind and
 * size only, whatever the records hold at the time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/record_fields.h"
#include "records/record_index.h"

namespace records {
namespace {

using recordstest::recordIndex;

TEST(RecordDefaults, EveryFieldIsEmptyOrTopChoiceExceptTheNamedOnes) {
    // Dirty every field first: the defaults must overwrite, not merely start out empty.
    forEachRecordType([]<Record R>() {
        // A field reference points to either a text or a choice; a null text means that the choice
        // is the one to use.
        for (FieldRef f : fieldsOf(record<R>())) {
            if (f.text)
                *f.text = "dirty";
            else
                *f.choice = 1;
        }
    });
    // This count is a number, not text. Any value but 1 will do, so that the check at the end
    // proves the default was written.
    copyCount<SchoolLabelData>() = 7.0;

    setStartupDefaults();

    // Keyed by record and field name together, since a name such as vatPercent occurs in more than
    // one record. The copies fields are not listed here, because they are handled by name below.
    const std::map<std::pair<int, std::string>, std::string> textExceptions{
        {{recordIndex<BarcodeLabelData>(), "articleNumber"}, "1234"},
        {{recordIndex<BarcodeLabelData>(), "articleName"}, "ZAK"},
        {{recordIndex<InvoiceData>(), "vatPercent"}, "15"},
        {{recordIndex<ReceiptData>(), "vatPercent"}, "15"},
    };
    // Counts the text fields called copies, so that a renamed or lost one is noticed even though
    // the loop would simply not meet it.
    int withCopies = 0;
    forEachRecordType([&]<Record R>() {
        // The same position in menu order that the keys of textExceptions use, so the two can be
        // matched.
        const int index = recordIndex<R>();
        for (FieldRef f : fieldsOf(record<R>())) {
            SCOPED_TRACE(std::to_string(index) + "." + std::string(f.name));
            if (f.kind == FieldKind::choice) {
                // Choices count from 0, so the barcode label starts on the second of its six sizes
                // and the other choice fields on their first.
                const bool barcodeSize = std::is_same_v<R, BarcodeLabelData> && f.name == "labelSize";
                EXPECT_EQ(*f.choice, barcodeSize ? 1 : 0);
                continue;
            }
            auto it = textExceptions.find({index, std::string(f.name)});
            // The name copies decides first, then the exceptions; a text field found in neither
            // must be empty.
            const std::string expected = f.name == "copies" ? "1" : it != textExceptions.end() ? it->second : "";
            EXPECT_EQ(f.text->str(), expected);
            withCopies += f.name == "copies";
        }
    });
    EXPECT_EQ(withCopies, 9);
    EXPECT_EQ(copyCount<SchoolLabelData>(), 1.0);
}

// A maximum belongs to the field, not to its contents: assigning longer text cuts it off, and
// assigning another field copies the text but not the width.
TEST(FieldText, HoldsExactlyItsMaximumAndKeepsItsWidthWhenCopiedInto) {
    FieldText copies(8);
    copies = "12345678";
    EXPECT_EQ(copies.str(), "12345678");
    // One character over the maximum of 8: the 9 is dropped and no error is raised.
    copies = "123456789";
    EXPECT_EQ(copies.str(), "12345678");

    FieldText wide(25);
    // 28 characters for a field of 25, so wide already holds only "Mustermann-Luedenscheid G".
    // Copied into narrow, 18 of them remain: "Mustermann-Luedens".
    wide = "Mustermann-Luedenscheid GmbH";
    FieldText narrow(18);
    narrow = wide;
    EXPECT_EQ(narrow.max(), 18);
    EXPECT_EQ(narrow.str(), wide.str().substr(0, 18));
}

// One line of a field table. For a text, max is the most characters it holds; for a choice, it is
// the number of choices.
struct Row {
    std::string name;
    FieldKind kind;
    int max;
};
constexpr FieldKind T = FieldKind::text;
constexpr FieldKind C = FieldKind::choice;

// Copies the table out of the live record, leaving its contents untouched.
template <Record R>
std::vector<Row> rowsOf() {
    std::vector<Row> rows;
    for (FieldRef f : fieldsOf(record<R>())) rows.push_back({std::string(f.name), f.kind, f.max});
    return rows;
}

void expectRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
    // Must stop here when the sizes differ, as the loop indexes both lists by the expected length.
    // It leaves only this function, so the calling test goes on to its next record.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].kind, expected[i].kind);
        EXPECT_EQ(actual[i].max, expected[i].max);
    }
}

// The position counts as much as the name: two swapped fields fail, even when their kinds and
// sizes agree.
TEST(RecordFieldTables, FollowDialogOrderWithWidthsAndChoiceSizes) {
    const std::vector<Row> diskLabel{{"number", T, 8},       {"copies", T, 8},          {"styleSize", C, 5},
                                     {"programName", T, 25}, {"programVersion", T, 25}, {"copyrightNote", T, 25},
                                     {"diskType", C, 2},     {"labelGap", C, 2}};
    // Both disk label records must match the same list, so a field added to one of them has to be
    // added to the other and to the list.
    expectRows(rowsOf<DiskLabel35Data>(), diskLabel);
    expectRows(rowsOf<DiskLabel525Data>(), diskLabel);

    // Sender and recipient fields alternate here, so the order cannot be worked out from the
    // grouping of the names.
    expectRows(rowsOf<LetterLabelSenderData>(), {{"senderName", T, 18},
                                                 {"salutation", T, 15},
                                                 {"copies", T, 8},
                                                 {"senderStreet", T, 18},
                                                 {"name", T, 25},
                                                 {"senderCity", T, 18},
                                                 {"street", T, 25},
                                                 {"city", T, 25},
                                                 {"styleSize", C, 3},
                                                 {"phone", T, 15}});
    // The style choice sits between the first and second line.
    expectRows(rowsOf<FolderLabelData>(), {{"line1", T, 20},
                                           {"styleSize", C, 5},
                                           {"line2", T, 20},
                                           {"line3", T, 20},
                                           {"line4", T, 20},
                                           {"line5", T, 20},
                                           {"line6", T, 20},
                                           {"line7", T, 20},
                                           {"line8", T, 20},
                                           {"line9", T, 20}});
    expectRows(rowsOf<BarcodeLabelData>(),
               {{"copies", T, 8}, {"labelSize", C, 6}, {"articleNumber", T, 20}, {"articleName", T, 20}});
    expectRows(rowsOf<ParcelLabelData>(), {{"senderName", T, 25},
                                           {"recipientCompany", T, 25},
                                           {"senderStreet", T, 25},
                                           {"recipientName", T, 25},
                                           {"senderCity", T, 25},
                                           {"recipientStreet", T, 25},
                                           {"recipientCity", T, 25},
                                           {"noteForRecipient", T, 25},
                                           {"shippingMethod", T, 24}});
    expectRows(rowsOf<TransferData>(), {{"recipient", T, 42},
                                        {"bankCode", T, 12},
                                        {"recipientAccount", T, 14},
                                        {"bankName", T, 40},
                                        {"purpose", T, 40},
                                        {"amount", T, 10},
                                        {"payerAccount", T, 14},
                                        {"payer", T, 40},
                                        {"date", T, 10}});
}

TEST(RecordFieldTables, FormRecordsHoldTheFormFileLines) {
    // The form data file stores every field of the four forms, one per line: 47 lines.
    size_t lines = fieldsOf(record<InvoiceData>()).size() + fieldsOf(record<ReceiptData>()).size() +
                   fieldsOf(record<ParcelLabelData>()).size() + fieldsOf(record<TransferData>()).size();
    // The parcel label and the transfer have 9 fields each, as listed above, which leaves 29 for
    // the invoice and the receipt together. A field added to or taken from one of the four changes
    // the number of lines in the file.
    EXPECT_EQ(lines, 47u);
}

TEST(RecordFieldTables, RefsReachTheProgramWideRecord) {
    // Clears what earlier tests wrote, so that the empty title expected of the long VHS label at
    // the end does not depend on the order of the tests.
    setStartupDefaults();
    *fieldsOf(record<VhsLabelData>())[6].choice = 4;
    // Position 0 is title1, and position 6 above is styleSize. Both are written through the table
    // and read back by member name, which would fail if the references pointed to a copy.
    fieldsOf(record<VhsLabelData>())[0].text->assign("Metropolis");
    EXPECT_EQ(record<VhsLabelData>().styleSize, 4);
    EXPECT_EQ(record<VhsLabelData>().title1.str(), "Metropolis");
    EXPECT_EQ(record<LongVhsLabelData>().title1.str(), "");  // a separate record
}

}  // namespace
}  // namespace records

/*
 * Describes record types as constant tables of member pointers, so that generic code can visit a
 * record's fields without naming them. A RecordFields specialization holds the table of one record
 * type; fieldsOf combines it with an actual record and returns FieldRefs, which point straight at
 * the fields and no longer depend on the record's type. The order of the entries is the order in
 * which callers see the fields, so moving an entry changes what each position means to code that
 * reads or writes by position.
 */
#pragma once
// Each record's fields as a table in record order, for code that walks a record
// field by field (data files, dialog transfer).
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "records/records.h"

namespace records {

// Tells which of the two pointers in a FieldRef is set.
enum class FieldKind : uint8_t { text, choice };

// One field of record type R, not yet tied to a record. textField and choiceField set one of the
// two member pointers and leave the other null; fieldsOf looks at `text` alone and takes an entry
// without it for a choice.
template <class R>
struct FieldSpec {
    std::string_view name;
    // A pointer to member, usable only together with a record, as in r.*f.text.
    FieldText R::*text = nullptr;
    Choice R::*choice = nullptr;
    // Stays 0 for text, whose limit is read from the FieldText of the actual record.
    uint16_t items = 0;  // number of radio buttons of a choice
};

// R is written out at the calls because &R::member has the base's type when the member is
// inherited; with R given, the pointer converts.
template <class R>
constexpr FieldSpec<R> textField(std::string_view name, FieldText R::*member) {
    return {name, member, nullptr, 0};
}
// The item count has to be given here, as fieldsOf reports it unchanged as the field's `max`.
template <class R>
constexpr FieldSpec<R> choiceField(std::string_view name, Choice R::*member, uint16_t items) {
    return {name, nullptr, member, items};
}

// The same table for a record that only inherits another's fields.
template <class Derived, class Base, size_t N>
constexpr std::array<FieldSpec<Derived>, N> sameFieldsAs(const std::array<FieldSpec<Base>, N>& base) {
    // Only Derived needs to be written at the call; Base and N are deduced from the table passed
    // in.
    std::array<FieldSpec<Derived>, N> out{};
    // FieldSpec<Base> and FieldSpec<Derived> are unrelated types, so the parts are copied one by
    // one. Each member pointer converts from base to derived, and a null one stays null.
    for (size_t i = 0; i < N; ++i) out[i] = {base[i].name, base[i].text, base[i].choice, base[i].items};
    return out;
}

// Declared without a body, so using fieldsOf on a record type that has no specialization fails to
// compile.
template <Record R>
struct RecordFields;

template <>
struct RecordFields<DiskLabel35Data> {
    using R = DiskLabel35Data;
    // Element type and length are deduced from the entries, so a new field needs just its line
    // here, at the right position.
    static constexpr std::array fields{
        textField<R>("number", &R::number),
        textField<R>("copies", &R::copies),
        choiceField<R>("styleSize", &R::styleSize, 5),
        textField<R>("programName", &R::programName),
        textField<R>("programVersion", &R::programVersion),
        textField<R>("copyrightNote", &R::copyrightNote),
        choiceField<R>("diskType", &R::diskType, 2),
        choiceField<R>("labelGap", &R::labelGap, 2),
    };
};

// Shares the table above, so a field added there appears here as well. That table must be defined
// earlier, because its value is needed at compile time.
template <>
struct RecordFields<DiskLabel525Data> {
    static constexpr auto fields = sameFieldsAs<DiskLabel525Data>(RecordFields<DiskLabel35Data>::fields);
};

// Has no copies field; fontStyle offers 3 choices here.
template <>
struct RecordFields<DiskSleeveData> {
    using R = DiskSleeveData;
    static constexpr std::array fields{
        textField<R>("diskNumber", &R::diskNumber),    textField<R>("diskKind", &R::diskKind),
        choiceField<R>("fontStyle", &R::fontStyle, 3), textField<R>("softwareName", &R::softwareName),
        textField<R>("remarks", &R::remarks),
    };
};

// Starts like the sleeve's table, but `drive` takes the third place and fontStyle has 5 choices
// instead of 3.
template <>
struct RecordFields<DiskContentsData> {
    using R = DiskContentsData;
    static constexpr std::array fields{
        textField<R>("diskNumber", &R::diskNumber),
        textField<R>("diskKind", &R::diskKind),
        choiceField<R>("drive", &R::drive, 2),
        choiceField<R>("fontStyle", &R::fontStyle, 5),
    };
};

// The first three entries match those of DiskLabel35Data; the texts after them differ.
template <>
struct RecordFields<CassetteInlay1Data> {
    using R = CassetteInlay1Data;
    static constexpr std::array fields{
        textField<R>("number", &R::number),
        textField<R>("copies", &R::copies),
        choiceField<R>("styleSize", &R::styleSize, 5),
        textField<R>("artist", &R::artist),
        textField<R>("title", &R::title),
        textField<R>("genre", &R::genre),
    };
};

// Not the previous table plus one field: title comes before artists here, while CassetteInlay1Data
// has artist before title, so positions cannot be carried over.
template <>
struct RecordFields<CassetteInlay2Data> {
    using R = CassetteInlay2Data;
    static constexpr std::array fields{
        textField<R>("number", &R::number),
        textField<R>("copies", &R::copies),
        choiceField<R>("styleSize", &R::styleSize, 5),
        textField<R>("title", &R::title),
        textField<R>("artists", &R::artists),
        textField<R>("remarks", &R::remarks),
        textField<R>("genre", &R::genre),
    };
};

// Two groups of title, age rating and runtime, followed by one styleSize for the whole label.
template <>
struct RecordFields<LongVhsLabelData> {
    using R = LongVhsLabelData;
    static constexpr std::array fields{
        textField<R>("title1", &R::title1),
        textField<R>("ageRating1", &R::ageRating1),
        textField<R>("runtime1", &R::runtime1),
        textField<R>("title2", &R::title2),
        textField<R>("ageRating2", &R::ageRating2),
        textField<R>("runtime2", &R::runtime2),
        choiceField<R>("styleSize", &R::styleSize, 5),
    };
};

// Follows LongVhsLabelData in names, order and the 5 style choices.
template <>
struct RecordFields<VhsLabelData> {
    static constexpr auto fields = sameFieldsAs<VhsLabelData>(RecordFields<LongVhsLabelData>::fields);
};

// Here copies is the very first entry. The 6 label sizes are the largest choice in these tables.
template <>
struct RecordFields<BarcodeLabelData> {
    using R = BarcodeLabelData;
    static constexpr std::array fields{
        textField<R>("copies", &R::copies),
        choiceField<R>("labelSize", &R::labelSize, 6),
        textField<R>("articleNumber", &R::articleNumber),
        textField<R>("articleName", &R::articleName),
    };
};

// The choice sits third, between copies and the address texts, and has 3 items.
template <>
struct RecordFields<LetterLabelData> {
    using R = LetterLabelData;
    static constexpr std::array fields{
        textField<R>("salutation", &R::salutation),
        textField<R>("copies", &R::copies),
        choiceField<R>("styleSize", &R::styleSize, 3),
        textField<R>("name", &R::name),
        textField<R>("street", &R::street),
        textField<R>("city", &R::city),
        textField<R>("phone", &R::phone),
    };
};

// Sender and recipient fields alternate, so this is not LetterLabelData with sender fields put in
// front: `name` is at index 4 here and 3 there, and styleSize moves from index 2 to 8.
template <>
struct RecordFields<LetterLabelSenderData> {
    using R = LetterLabelSenderData;
    static constexpr std::array fields{
        textField<R>("senderName", &R::senderName),
        textField<R>("salutation", &R::salutation),
        textField<R>("copies", &R::copies),
        textField<R>("senderStreet", &R::senderStreet),
        textField<R>("name", &R::name),
        textField<R>("senderCity", &R::senderCity),
        textField<R>("street", &R::street),
        textField<R>("city", &R::city),
        choiceField<R>("styleSize", &R::styleSize, 3),
        textField<R>("phone", &R::phone),
    };
};

// Without a copies field; the choice follows the salutation directly.
template <>
struct RecordFields<EnvelopeData> {
    using R = EnvelopeData;
    static constexpr std::array fields{
        textField<R>("salutation", &R::salutation),
        choiceField<R>("fontStyle", &R::fontStyle, 3),
        textField<R>("name", &R::name),
        textField<R>("street", &R::street),
        textField<R>("city", &R::city),
        textField<R>("phone", &R::phone),
    };
};

// The order of LetterLabelSenderData with copies left out and fontStyle in the place of styleSize.
template <>
struct RecordFields<EnvelopeSenderData> {
    using R = EnvelopeSenderData;
    static constexpr std::array fields{
        textField<R>("senderName", &R::senderName),
        textField<R>("salutation", &R::salutation),
        textField<R>("senderStreet", &R::senderStreet),
        textField<R>("name", &R::name),
        textField<R>("senderCity", &R::senderCity),
        textField<R>("street", &R::street),
        textField<R>("city", &R::city),
        choiceField<R>("fontStyle", &R::fontStyle, 3),
        textField<R>("phone", &R::phone),
    };
};

// The order of EnvelopeData with copies inserted second and no phone at the end.
template <>
struct RecordFields<SenderTagData> {
    using R = SenderTagData;
    static constexpr std::array fields{
        textField<R>("salutation", &R::salutation),
        textField<R>("copies", &R::copies),
        choiceField<R>("fontStyle", &R::fontStyle, 3),
        textField<R>("name", &R::name),
        textField<R>("street", &R::street),
        textField<R>("city", &R::city),
    };
};

// Here copies comes last, while the other tables that have it list it among their first three
// entries.
template <>
struct RecordFields<SchoolLabelData> {
    using R = SchoolLabelData;
    static constexpr std::array fields{
        textField<R>("name", &R::name),
        choiceField<R>("styleSize", &R::styleSize, 3),
        textField<R>("subject", &R::subject),
        textField<R>("school", &R::school),
        textField<R>("schoolClass", &R::schoolClass),
        textField<R>("copies", &R::copies),
    };
};

// styleSize stands between line1 and line2, so from line2 on the line number equals the index:
// line2 is at 2, line9 at 9.
template <>
struct RecordFields<FolderLabelData> {
    using R = FolderLabelData;
    static constexpr std::array fields{
        textField<R>("line1", &R::line1), choiceField<R>("styleSize", &R::styleSize, 5),
        textField<R>("line2", &R::line2), textField<R>("line3", &R::line3),
        textField<R>("line4", &R::line4), textField<R>("line5", &R::line5),
        textField<R>("line6", &R::line6), textField<R>("line7", &R::line7),
        textField<R>("line8", &R::line8), textField<R>("line9", &R::line9),
    };
};

// Seller and buyer alternate over the first six entries, then each article is followed by its
// amount: article1 is at index 6, amount1 at 7, article4 at 12. Amounts and vatPercent are text,
// so arithmetic needs a conversion first.
template <>
struct RecordFields<InvoiceData> {
    using R = InvoiceData;
    static constexpr std::array fields{
        textField<R>("sellerName", &R::sellerName),
        textField<R>("buyerName", &R::buyerName),
        textField<R>("sellerStreet", &R::sellerStreet),
        textField<R>("buyerStreet", &R::buyerStreet),
        textField<R>("sellerCity", &R::sellerCity),
        textField<R>("buyerCity", &R::buyerCity),
        textField<R>("article1", &R::article1),
        textField<R>("amount1", &R::amount1),
        textField<R>("article2", &R::article2),
        textField<R>("amount2", &R::amount2),
        textField<R>("article3", &R::article3),
        textField<R>("amount3", &R::amount3),
        textField<R>("article4", &R::article4),
        textField<R>("amount4", &R::amount4),
        textField<R>("date", &R::date),
        textField<R>("vatPercent", &R::vatPercent),
    };
};

// The first six entries match InvoiceData, but the two articles have no amounts of their own, and
// vatPercent comes before date, the reverse of the invoice.
template <>
struct RecordFields<ReceiptData> {
    using R = ReceiptData;
    static constexpr std::array fields{
        textField<R>("sellerName", &R::sellerName),
        textField<R>("buyerName", &R::buyerName),
        textField<R>("sellerStreet", &R::sellerStreet),
        textField<R>("buyerStreet", &R::buyerStreet),
        textField<R>("sellerCity", &R::sellerCity),
        textField<R>("buyerCity", &R::buyerCity),
        textField<R>("article1", &R::article1),
        textField<R>("article2", &R::article2),
        textField<R>("amountInWords", &R::amountInWords),
        textField<R>("netAmount", &R::netAmount),
        textField<R>("grossAmount", &R::grossAmount),
        textField<R>("vatPercent", &R::vatPercent),
        textField<R>("date", &R::date),
    };
};

// Entries run left to right and then down, so sender and recipient fields alternate up to
// recipientStreet.
template <>
struct RecordFields<ParcelLabelData> {
    using R = ParcelLabelData;
    static constexpr std::array fields{
        textField<R>("senderName", &R::senderName),         textField<R>("recipientCompany", &R::recipientCompany),
        textField<R>("senderStreet", &R::senderStreet),     textField<R>("recipientName", &R::recipientName),
        textField<R>("senderCity", &R::senderCity),         textField<R>("recipientStreet", &R::recipientStreet),
        textField<R>("recipientCity", &R::recipientCity),   textField<R>("noteForRecipient", &R::noteForRecipient),
        textField<R>("shippingMethod", &R::shippingMethod),
    };
};

// All nine fields are text, including the account numbers, the bank code and the amount.
template <>
struct RecordFields<TransferData> {
    using R = TransferData;
    static constexpr std::array fields{
        textField<R>("recipient", &R::recipient),
        textField<R>("bankCode", &R::bankCode),
        textField<R>("recipientAccount", &R::recipientAccount),
        textField<R>("bankName", &R::bankName),
        textField<R>("purpose", &R::purpose),
        textField<R>("amount", &R::amount),
        textField<R>("payerAccount", &R::payerAccount),
        textField<R>("payer", &R::payer),
        textField<R>("date", &R::date),
    };
};

// One field of one record instance, without the record's type.
struct FieldRef {
    // Views the name in the constant table, so it does not depend on the record's lifetime.
    std::string_view name;
    FieldKind kind;
    uint16_t max;  // text: most characters; choice: number of radio buttons
    // Points into the record itself: writing through it changes the record, still cut to the
    // field's width by FieldText, and it dangles once the record is gone.
    FieldText* text = nullptr;
    Choice* choice = nullptr;
};

// The fields of r in record order.
template <Record R>
std::vector<FieldRef> fieldsOf(R& r) {
    std::vector<FieldRef> out;
    // The field count is known from the table, so the vector allocates once.
    out.reserve(RecordFields<R>::fields.size());
    for (const FieldSpec<R>& f : RecordFields<R>::fields) {
        // The maximum is asked of the record's own field, since FieldText stores it per object and
        // the table holds none for text.
        if (f.text)
            out.push_back({f.name, FieldKind::text, (r.*f.text).max(), &(r.*f.text), nullptr});
        else
            out.push_back({f.name, FieldKind::choice, f.items, nullptr, &(r.*f.choice)});
    }
    return out;
}

}  // namespace records

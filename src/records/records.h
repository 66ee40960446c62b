/*
 * Declares a plain struct for each label or form and gathers them in the type list AllRecords,
 * from which the Record concept, the storage tuples of RecordsState and the walk of
 * forEachRecordType are derived. Code names a record by its type: record<R>() and copyCount<R>()
 * both go to the one recordsState(). Each FieldText is built with its width, so the numbers in the
 * initialisers are the limits that later assignments cut to. A new struct must be entered in
 * AllRecords before these templates accept it.
 */
#pragma once
// The twenty label and form records: everything the user typed into the entry dialogs.
// Fields stand in the order the dialogs insert their controls; data files rely on it.
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "records/field_text.h"

namespace records {

using Choice = uint16_t;  // 0-based index of the selected radio button

struct DiskLabel35Data {
    FieldText number{8};
    FieldText copies{8};
    Choice styleSize = 0;
    FieldText programName{25};
    FieldText programVersion{25};
    FieldText copyrightNote{25};
    Choice diskType = 0;
    Choice labelGap = 0;
};

// A type of its own, not another name for its base: std::get picks a record by type, so the same
// type twice in AllRecords would not compile. The inherited `copies` counts for HasCopies too.
struct DiskLabel525Data : DiskLabel35Data {};

struct DiskSleeveData {
    FieldText diskNumber{10};
    FieldText diskKind{10};
    Choice fontStyle = 0;
    FieldText softwareName{25};
    FieldText remarks{25};
};

struct DiskContentsData {
    FieldText diskNumber{10};
    FieldText diskKind{10};
    Choice drive = 0;
    Choice fontStyle = 0;
};

struct CassetteInlay1Data {
    FieldText number{8};
    FieldText copies{8};
    Choice styleSize = 0;
    FieldText artist{25};
    FieldText title{25};
    FieldText genre{25};
};

struct CassetteInlay2Data {
    FieldText number{8};
    FieldText copies{8};
    Choice styleSize = 0;
    FieldText title{25};
    FieldText artists{25};
    FieldText remarks{25};
    FieldText genre{25};
};

// Without a `copies` field this kind fails HasCopies, so copyCount<LongVhsLabelData>() does not
// compile, and the same holds for VhsLabelData below.
struct LongVhsLabelData {
    FieldText title1{30};
    FieldText ageRating1{12};
    FieldText runtime1{12};
    FieldText title2{30};
    FieldText ageRating2{12};
    FieldText runtime2{12};
    Choice styleSize = 0;
};

struct VhsLabelData : LongVhsLabelData {};

struct BarcodeLabelData {
    FieldText copies{8};
    Choice labelSize = 0;
    FieldText articleNumber{20};
    FieldText articleName{20};
};

struct LetterLabelData {
    FieldText salutation{15};
    FieldText copies{8};
    Choice styleSize = 0;
    FieldText name{25};
    FieldText street{25};
    FieldText city{25};
    FieldText phone{15};
};

// The sender's fields are narrower than the recipient's. Assigning a 25-character `name` to
// `senderName` keeps the first 18 characters, because FieldText keeps the target's width.
struct LetterLabelSenderData {
    FieldText senderName{18};
    FieldText salutation{15};
    FieldText copies{8};
    FieldText senderStreet{18};
    FieldText name{25};
    FieldText senderCity{18};
    FieldText street{25};
    FieldText city{25};
    Choice styleSize = 0;
    FieldText phone{15};
};

struct EnvelopeData {
    FieldText salutation{15};
    Choice fontStyle = 0;
    FieldText name{25};
    FieldText street{25};
    FieldText city{25};
    FieldText phone{15};
};

struct EnvelopeSenderData {
    FieldText senderName{25};
    FieldText salutation{15};
    FieldText senderStreet{25};
    FieldText name{25};
    FieldText senderCity{25};
    FieldText street{25};
    FieldText city{25};
    Choice fontStyle = 0;
    FieldText phone{15};
};

struct SenderTagData {
    FieldText salutation{15};
    FieldText copies{8};
    Choice fontStyle = 0;
    FieldText name{25};
    FieldText street{25};
    FieldText city{25};
};

struct SchoolLabelData {
    FieldText name{25};
    Choice styleSize = 0;
    FieldText subject{25};
    FieldText school{25};
    FieldText schoolClass{10};
    FieldText copies{8};
};

struct FolderLabelData {
    FieldText line1{20};
    Choice styleSize = 0;
    FieldText line2{20};
    FieldText line3{20};
    FieldText line4{20};
    FieldText line5{20};
    FieldText line6{20};
    FieldText line7{20};
    FieldText line8{20};
    FieldText line9{20};
};

struct InvoiceData {
    FieldText sellerName{25};
    FieldText buyerName{25};
    FieldText sellerStreet{25};
    FieldText buyerStreet{25};
    FieldText sellerCity{25};
    FieldText buyerCity{25};
    FieldText article1{50};
    FieldText amount1{15};
    FieldText article2{50};
    FieldText amount2{15};
    FieldText article3{50};
    FieldText amount3{15};
    FieldText article4{50};
    FieldText amount4{15};
    FieldText date{12};
    FieldText vatPercent{6};
};

struct ReceiptData {
    FieldText sellerName{25};
    FieldText buyerName{25};
    FieldText sellerStreet{25};
    FieldText buyerStreet{25};
    FieldText sellerCity{25};
    FieldText buyerCity{25};
    FieldText article1{50};
    FieldText article2{50};
    FieldText amountInWords{45};
    FieldText netAmount{15};
    FieldText grossAmount{15};
    FieldText vatPercent{6};
    FieldText date{12};
};

struct ParcelLabelData {
    FieldText senderName{25};
    FieldText recipientCompany{25};
    FieldText senderStreet{25};
    FieldText recipientName{25};
    FieldText senderCity{25};
    FieldText recipientStreet{25};
    FieldText recipientCity{25};
    FieldText noteForRecipient{25};
    FieldText shippingMethod{24};
};

struct TransferData {
    FieldText recipient{42};
    FieldText bankCode{12};
    FieldText recipientAccount{14};
    FieldText bankName{40};
    FieldText purpose{40};
    FieldText amount{10};
    FieldText payerAccount{14};
    FieldText payer{40};
    FieldText date{10};
};

// All records in menu order: "Etikett-A", "Etikett-B", then the forms.
template <class... R>
struct RecordList {};
using AllRecords = RecordList<DiskLabel35Data, DiskLabel525Data, DiskSleeveData, DiskContentsData, CassetteInlay1Data,
                              CassetteInlay2Data, LongVhsLabelData, VhsLabelData, BarcodeLabelData, LetterLabelData,
                              LetterLabelSenderData, EnvelopeData, EnvelopeSenderData, SenderTagData, SchoolLabelData,
                              FolderLabelData, InvoiceData, ReceiptData, ParcelLabelData, TransferData>;

// The answer for a List that is not a RecordList; the specialisation below handles the real lists.
template <class R, class List>
inline constexpr bool inList = false;
// The fold compares exact types, so a derived record does not match through its base, and an empty
// list gives false.
template <class R, class... Rs>
inline constexpr bool inList<R, RecordList<Rs...>> = (std::is_same_v<R, Rs> || ...);

// Const or reference forms of a record type are refused, since the list holds the bare types.
template <class R>
concept Record = inList<R, AllRecords>;

// Looks for the member by its name. Renaming `copies` in one struct would still leave
// setStartupDefaults compiling, but that kind would lose its start text "1" and its copyCount.
template <class R>
concept HasCopies = Record<R> && requires(R r) {
    r.copies;
};

// A kind's copy count, kept beside its record.
template <class R>
struct CopyCount {
    // Wrapping the double gives each kind's count a distinct type; a tuple of bare doubles could
    // not be asked for one by kind.
    double value = 1.0;
};

template <class List>
struct RecordsOf;
template <class... Rs>
struct RecordsOf<RecordList<Rs...>> {
    // Both tuples are expanded from the same list, so a kind cannot have a record without a count
    // slot. Kinds without `copies` have a slot as well, which copyCount does not hand out.
    std::tuple<Rs...> records;
    std::tuple<CopyCount<Rs>...> copyCounts;
};

// The records of a program run, one of each kind.
using RecordsState = RecordsOf<AllRecords>;
RecordsState& recordsState();

// The run's record of each kind.
template <Record R>
R& record() {
    // Compiles only while R stands exactly once in AllRecords. The reference is to the shared
    // record itself, so writing through it changes what the whole run sees.
    return std::get<R>(recordsState().records);
}

// Converted from `copies` by the kind's print command; the layouts count copies against it.
template <HasCopies R>
double& copyCount() {
    // This number and the text in `copies` are separate values: changing one leaves the other as
    // it was until somebody converts it.
    return std::get<CopyCount<R>>(recordsState().copyCounts).value;
}

// The comma fold runs from left to right, which is what makes the calls follow the list's order.
// The second parameter carries types only.
template <class F, class... Rs>
void forEachRecordType(F&& f, RecordList<Rs...>) {
    (f.template operator()<Rs>(), ...);
}

// Calls f.template operator()<R>() for every record type, in menu order.
template <class F>
void forEachRecordType(F&& f) {
    // f is handed on as an lvalue, so one callable serves all the calls and can gather state
    // across them.
    forEachRecordType(f, AllRecords{});
}

// Start-up values: empty texts and top choices, except copies "1", the bar-code
// label's size, article number and name, and the forms' VAT rate.
void setStartupDefaults();

}  // namespace records

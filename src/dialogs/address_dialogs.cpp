/*
 * Holds the layouts of eight entry dialogs as constant tables, one per record type, and hands each
 * out through a specialization of dialogSpec. An EntryDialog built from such a table inserts the
 * controls in table order and pairs the text fields and radio buttons with the record's fields
 * purely by position. To move a control on screen, change its box; moving its line in the table
 * also changes the Tab order and the field it is paired with.
 */
#include "dialogs/dialog_spec.h"

// Address, sender, school, folder and bar-code label dialogs.

namespace dialogs {
namespace {

constexpr std::string_view styleLabel = "Schriftart / Größe"_cp;

constexpr std::string_view street = "Straße / Nr."_cp;

// The record stores the number of the chosen row, so the order is part of the data: the third row,
// Fett, is 2. Names are padded to six characters to line the bars up.
constexpr std::string_view letterStyles[] = {"Normal│ 89 x 36 "_cp, "NLQ   │ 89 x 36 "_cp, "Fett  │ 89 x 36 "_cp};
constexpr std::string_view envelopeStyles[] = {"Normal Druck ", "NLQ    Druck ", "Fett   Druck "};

// The box of a radio cluster needs one row per item: three styles fill rows 3 to 5 here, with 6
// excluded. The label comes after its cluster because it is bound to the last one inserted.
constexpr ControlSpec letterLabelControls[] = {
    field("Anrede", 15, {2, 2, 17, 4}),         field("Anzahl", 8, {19, 2, 27, 4}),
    radios(letterStyles, {32, 3, 52, 6}),       radioLabel(styleLabel, {32, 2, 52, 3}),
    field("Name", 25, {2, 4, 27, 6}),           field(street, 25, {2, 6, 27, 8}),
    field("PLZ / Wohnort", 25, {2, 8, 27, 10}), field("Telefon", 15, {2, 10, 17, 12}),
    okButton("~O~k", {35, 8, 47, 10}),          cancelButton("Abbruch", {35, 11, 47, 13}),
};

constexpr ControlSpec envelopeControls[] = {
    field("Anrede", 15, {2, 2, 17, 4}),        radios(envelopeStyles, {32, 3, 52, 6}),
    radioLabel("Schriftart", {32, 2, 52, 3}),  field("Name", 25, {2, 4, 27, 6}),
    field(street, 25, {2, 6, 27, 8}),          field("PLZ / Wohnort", 25, {2, 8, 27, 10}),
    field("Telefon", 15, {2, 10, 17, 12}),     okButton("~O~k", {35, 8, 47, 10}),
    cancelButton("Abbruch", {35, 11, 47, 13}),
};

// Sender column 18 characters wide, address column 25.
constexpr ControlSpec letterLabelSenderControls[] = {
    caption("Absender", {9, 1, 17, 2}),     caption("Anschrift", {43, 1, 52, 2}),
    field("Name", 18, {2, 3, 22, 5}),       field("Anrede", 15, {35, 3, 50, 5}),
    field("Anzahl", 8, {52, 3, 60, 5}),     field(street, 18, {2, 5, 22, 7}),
    field("Name", 25, {35, 5, 60, 7}),      field("PLZ / Wohnort", 18, {2, 7, 22, 9}),
    field(street, 25, {35, 7, 60, 9}),      field("PLZ / Wohnort", 25, {35, 9, 60, 11}),
    radios(letterStyles, {3, 12, 23, 15}),  radioLabel(styleLabel, {3, 11, 23, 12}),
    field("Telefon", 15, {35, 11, 50, 13}), cancelButton("Abbruch", {35, 14, 47, 16}),
    okButton("~O~k", {49, 14, 61, 16}),
};

// The data controls run row by row across both columns, so sender and address alternate: index 0
// is the sender's name, 1 the salutation, 2 the sender's street, 3 the recipient's name. Cancel
// precedes OK and is therefore reached first by Tab.
constexpr ControlSpec envelopeSenderControls[] = {
    caption("Absender", {9, 1, 17, 2}),
    caption("Anschrift", {43, 1, 52, 2}),
    field("Name - Abs.", 25, {2, 3, 27, 5}),
    field("Anrede", 15, {35, 3, 50, 5}),
    field("Straße / Nr. - Abs."_cp, 25, {2, 5, 27, 7}),
    field("Name", 25, {35, 5, 60, 7}),
    field("PLZ / Wohnort - Abs.", 25, {2, 7, 27, 9}),
    field(street, 25, {35, 7, 60, 9}),
    field("PLZ / Wohnort", 25, {35, 9, 60, 11}),
    radios(envelopeStyles, {3, 12, 23, 15}),
    radioLabel("Schriftart", {3, 11, 23, 12}),
    field("Telefon", 15, {35, 11, 50, 13}),
    cancelButton("Abbruch", {35, 14, 47, 16}),
    okButton("~O~k", {49, 14, 61, 16}),
};

constexpr std::string_view senderTagStyles[] = {"Standard", "Kusiv   ", "S-Klein "};
constexpr ControlSpec senderTagControls[] = {
    field("Anrede", 15, {2, 2, 17, 4}),         field("Anzahl", 8, {19, 2, 27, 4}),
    radios(senderTagStyles, {31, 3, 51, 6}),    radioLabel("Schriftart", {31, 2, 51, 3}),
    field("Name", 25, {2, 4, 27, 6}),           field(street, 25, {2, 6, 27, 8}),
    field("PLZ / Wohnort", 25, {2, 8, 27, 10}), okButton("~O~k", {30, 8, 40, 10}),
    cancelButton("Abbruch", {41, 8, 51, 10}),
};

constexpr std::string_view schoolStyles[] = {"NLQ   │105 x 38"_cp, "Klein │ 59 x 38"_cp, "Mix   │105 x 39"_cp};
constexpr ControlSpec schoolLabelControls[] = {
    field("Namen", 25, {2, 2, 32, 4}),      radios(schoolStyles, {37, 3, 58, 6}),
    radioLabel(styleLabel, {37, 2, 57, 3}), field("Unterrichtsfach", 25, {2, 5, 32, 7}),
    field("Schule", 25, {2, 8, 32, 10}),    field("Klasse", 10, {2, 11, 12, 13}),
    field("Anzahl", 8, {24, 11, 32, 13}),   cancelButton("~A~bbruch", {40, 9, 53, 11}),
    okButton("~O~K", {40, 12, 53, 14}),
};

// The style cluster stands between line 1 and line 2 in Tab and record order.
constexpr std::string_view folderStyles[] = {"NLQ   │ 60 x 190"_cp, "Fett  │ 60 x 190"_cp, "Mix   │ 60 x 190"_cp,
                                             "Schmal│ 33 x 190"_cp, "Klein │ 33 x 123"_cp};
constexpr ControlSpec folderLabelControls[] = {
    field("Zeile 1", 20, {2, 1, 22, 3}),    radios(folderStyles, {26, 3, 47, 8}),
    radioLabel(styleLabel, {26, 2, 46, 3}), field("Zeile 2", 20, {2, 3, 22, 5}),
    field("Zeile 3", 20, {2, 5, 22, 7}),    field("Zeile 4", 20, {2, 7, 22, 9}),
    field("Zeile 5", 20, {2, 9, 22, 11}),   field("Zeile 6", 20, {2, 11, 22, 13}),
    field("Zeile 7", 20, {2, 13, 22, 15}),  field("Zeile 8", 20, {2, 15, 22, 17}),
    field("Zeile 9", 20, {2, 17, 22, 19}),  cancelButton("~A~bbruch", {29, 14, 42, 16}),
    okButton("~O~K", {29, 17, 42, 19}),
};

// The leading blanks right-align the two-digit widths with the three-digit ones.
constexpr std::string_view barcodeSizes[] = {" 89 x 19 mm", " 89 x 23 mm", " 89 x 36 mm",
                                             "140 x 36 mm", " 89 x 48 mm", "140 x 99 mm"};
// Right edges are excluded, so cancel ending at 37 and OK starting at 37 touch without
// overlapping.
constexpr ControlSpec barcodeLabelControls[] = {
    field("Anzahl", 8, {2, 2, 10, 4}),
    radios(barcodeSizes, {28, 3, 48, 9}),
    radioLabel("Etiketten Größe"_cp, {28, 2, 48, 3}),
    field("Artikel Nummer", 20, {2, 5, 22, 7}),
    field("Artikel Name", 20, {2, 8, 22, 10}),
    cancelButton("Abbruch", {24, 11, 37, 13}),
    okButton("~O~k", {37, 11, 50, 13}),
};

}  // namespace

template <>
const DialogSpec& dialogSpec<LetterLabelData>() {
    // Static, because a reference to it is returned; the table it points to lies at namespace
    // scope and lives just as long. The bounds give 54 columns and 14 rows, and the control boxes
    // count from the dialog's own corner.
    static constexpr DialogSpec spec{"Brief - Etikett", {14, 3, 68, 17}, letterLabelControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<EnvelopeData>() {
    static constexpr DialogSpec spec{"Briefumschlag DIN A5/A6", {14, 3, 68, 17}, envelopeControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<LetterLabelSenderData>() {
    static constexpr DialogSpec spec{"Brief - Etikett", {8, 3, 71, 20}, letterLabelSenderControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<EnvelopeSenderData>() {
    // The title is the same as that of the envelope dialog without sender; only the record type
    // selects between the two tables.
    static constexpr DialogSpec spec{"Briefumschlag DIN A5/A6", {8, 3, 71, 20}, envelopeSenderControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<SenderTagData>() {
    static constexpr DialogSpec spec{"Absenderschildchen", {12, 4, 66, 16}, senderTagControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<SchoolLabelData>() {
    static constexpr DialogSpec spec{"Schulheft - Etiketten", {10, 4, 70, 19}, schoolLabelControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<FolderLabelData>() {
    static constexpr DialogSpec spec{"Ordner - Etiketten", {10, 1, 59, 22}, folderLabelControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<BarcodeLabelData>() {
    static constexpr DialogSpec spec{"Barcode 39", {13, 4, 66, 18}, barcodeLabelControls};
    return spec;
}

}  // namespace dialogs

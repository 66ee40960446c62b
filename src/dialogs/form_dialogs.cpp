/*
 * Describes four paper-like forms as constant tables and hands each out by its data type. Each
 * table lists captions, entry fields, ruling pieces and two buttons with their rectangles, and
 * dialogSpec joins a table to a title and the dialog's own bounds. Rectangles read left, top,
 * right, bottom, with right and bottom exclusive: a ruling in {36, 1, 37, 2} fills one cell.
 * Control coordinates count from the dialog's corner, so moving a dialog leaves its table alone,
 * while resizing it does not. Texts with letters outside ASCII carry the _cp suffix.
 */
#include "dialogs/dialog_spec.h"

// Form dialogs: the dialog imitates the paper form, ruled with box characters.

namespace dialogs {
namespace {

// Seller and buyer columns divided at column 36; later pieces of a ruling overlap earlier
// ones so the lines show without gaps.
constexpr ControlSpec invoiceControls[] = {
    field("Firma,Name", 25, {5, 1, 30, 3}),
    caption("des", {17, 1, 20, 2}),
    caption("Verkäufer"_cp, {21, 1, 30, 2}),
    line("|", {36, 1, 37, 2}),
    field("Name", 25, {43, 1, 68, 3}),
    caption("des", {57, 1, 60, 2}),
    caption("Käufer"_cp, {62, 1, 68, 2}),
    line("|", {36, 2, 37, 3}),
    field("Straße,Nr."_cp, 25, {5, 3, 30, 5}),
    line("|", {36, 3, 37, 4}),
    field("Straße"_cp, 25, {43, 3, 68, 5}),
    line("|", {36, 4, 37, 5}),
    field("PLZ, Ort", 25, {5, 5, 30, 7}),
    line("|", {36, 5, 37, 6}),
    field("PLZ, Ort", 25, {43, 5, 68, 7}),
    line("|", {36, 6, 37, 7}),
    line("------", {1, 7, 7, 8}),
    line("----", {6, 7, 10, 8}),
    line("---------------------------^", {9, 7, 37, 8}),
    line("---------------------------", {37, 7, 64, 8}),
    line("----", {58, 7, 62, 8}),
    line("--------", {64, 7, 72, 8}),
    field("Artikel 1", 50, {2, 8, 52, 10}),
    field("Betrag 1  DM", 15, {55, 8, 70, 10}),
    field("Artikel 2", 50, {2, 10, 52, 12}),
    field("Betrag 2  DM", 15, {55, 10, 70, 12}),
    field("Artikel 3", 50, {2, 12, 52, 14}),
    field("Betrag 3  DM", 15, {55, 12, 70, 14}),
    field("Artikel 4", 50, {2, 14, 52, 16}),
    field("Betrag 4  DM", 15, {55, 14, 70, 16}),
    line("------------------------------", {1, 16, 31, 17}),
    line("------------------------------", {31, 16, 61, 17}),
    line("-------------", {59, 16, 72, 17}),
    field("Datum", 12, {5, 17, 17, 19}),
    field("Mwst %", 6, {22, 17, 28, 19}),
    cancelButton("~A~bbruch", {42, 18, 55, 20}),
    okButton("~O~K", {57, 18, 70, 20}),
};

// The columns divide at 31, so the '^' that ends the ruling {4, 7, 32, 8} lands in that column and
// closes the vertical line above it. Moving the divider means changing each "|" piece and this
// ruling together. Both "PLZ, Ort" fields have the same caption and length; only their place in
// the table and their rectangles tell them apart.
constexpr ControlSpec receiptControls[] = {
    field("Firma,Name", 25, {2, 1, 27, 3}),
    caption("des", {14, 1, 17, 2}),
    caption("Verkäufer"_cp, {18, 1, 27, 2}),
    line("|", {31, 1, 32, 2}),
    field("Name", 25, {36, 1, 61, 3}),
    caption("des", {51, 1, 54, 2}),
    caption("Käufer"_cp, {55, 1, 61, 2}),
    line("|", {31, 2, 32, 3}),
    field("Straße,Nr."_cp, 25, {2, 3, 27, 5}),
    line("|", {31, 3, 32, 4}),
    field("Straße"_cp, 25, {36, 3, 61, 5}),
    line("|", {31, 4, 32, 5}),
    field("PLZ, Ort", 25, {2, 5, 27, 7}),
    line("|", {31, 5, 32, 6}),
    field("PLZ, Ort", 25, {36, 5, 61, 7}),
    line("|", {31, 6, 32, 7}),
    line("----", {1, 7, 5, 8}),
    line("---------------------------^", {4, 7, 32, 8}),
    line("---------------------------", {32, 7, 59, 8}),
    line("-----", {58, 7, 63, 8}),
    field("Artikel 1", 50, {7, 8, 57, 10}),
    field("Artikel 2", 50, {7, 10, 57, 12}),
    line("------------------------------", {1, 12, 31, 13}),
    line("-------------------------", {31, 12, 56, 13}),
    line("-------", {56, 12, 63, 13}),
    field("Deutsche Mark in Worten", 45, {7, 13, 57, 15}),
    line("------------------------------", {1, 15, 31, 16}),
    line("-----------------------------", {31, 15, 60, 16}),
    line("---", {60, 15, 63, 16}),
    field("Nettowert DM", 15, {2, 16, 17, 18}),
    field("Bruttowert DM", 15, {19, 16, 34, 18}),
    field("Mwst %", 6, {2, 18, 8, 20}),
    field("Datum", 12, {19, 18, 31, 20}),
    cancelButton("~A~bbruch", {36, 18, 49, 20}),
    okButton("~O~K", {49, 18, 62, 20}),
};

// Tab runs across the columns: sender, recipient, sender, ...
constexpr ControlSpec parcelLabelControls[] = {
    caption("Absender", {10, 1, 18, 2}),
    line("|", {29, 1, 30, 2}),
    caption("Empfänger"_cp, {40, 1, 49, 2}),
    line("|", {29, 2, 30, 3}),
    field("Namen", 25, {3, 3, 28, 5}),
    line("|", {29, 3, 30, 4}),
    field("Firma", 25, {31, 3, 56, 5}),
    line("|", {29, 4, 30, 5}),
    field("Straße, Nr."_cp, 25, {3, 5, 28, 7}),
    line("|", {29, 5, 30, 6}),
    field("Namen", 25, {31, 5, 56, 7}),
    line("|", {29, 6, 30, 7}),
    field("PLZ, Ort", 25, {3, 7, 28, 9}),
    line("|", {29, 7, 30, 8}),
    field("Straße, Nr."_cp, 25, {31, 7, 56, 9}),
    line("|", {29, 8, 30, 9}),
    line("-------", {1, 9, 8, 10}),
    line("----------------------]", {7, 9, 30, 10}),
    field("PLZ, Ort", 25, {31, 9, 56, 11}),
    field("Mitteilung für Empf."_cp, 25, {3, 10, 28, 12}),
    line("|", {29, 10, 30, 11}),
    line("[------------------------", {29, 11, 54, 12}),
    line("---", {54, 11, 57, 12}),
    line("-", {57, 11, 58, 12}),
    line("----", {1, 12, 5, 13}),
    line("------------------------]", {5, 12, 30, 13}),
    field("Versandform", 24, {3, 13, 28, 15}),
    line("|", {29, 13, 30, 14}),
    line("|", {29, 14, 30, 15}),
    line("|", {29, 15, 30, 16}),
    okButton("~O~K", {31, 14, 44, 16}),
    cancelButton("~A~bbruch", {44, 14, 57, 16}),
};

// The divider changes column from band to band: 55, then 22, then 52, then 22 again. A 'T' in a
// horizontal ruling opens the divider below it and a '^' closes the one above. In row 4 the piece
// starting at column 1 has its 'T' after 21 dashes, at column 22, where the next "|" pieces stand.
// The maximum text length is separate from the field's width: the first field takes 42 characters
// in 50 columns.
constexpr ControlSpec transferControls[] = {
    line("|", {55, 1, 56, 2}),
    field("Empfänger(genaue Anschrift)"_cp, 42, {2, 2, 52, 4}),
    line("|", {55, 2, 56, 3}),
    field("Bankleitzahl", 12, {58, 2, 73, 4}),
    line("|", {55, 3, 56, 4}),
    line("---------------------T--", {1, 4, 25, 5}),
    line("------------------------------", {25, 4, 55, 5}),
    line("^", {55, 4, 56, 5}),
    line("------------------", {56, 4, 74, 5}),
    field("Konto-Nr. des Empf.", 14, {2, 5, 22, 7}),
    line("|", {22, 5, 23, 6}),
    field("bei Kreditinstitut", 40, {23, 5, 73, 7}),
    line("|", {22, 6, 23, 7}),
    line("---------------------", {1, 7, 22, 8}),
    line("^", {22, 7, 23, 8}),
    line("-----------------------------", {23, 7, 52, 8}),
    line("T", {52, 7, 53, 8}),
    line("---------------------", {53, 7, 74, 8}),
    field("Verwendungszweck", 40, {2, 8, 52, 10}),
    line("|", {52, 8, 53, 9}),
    field("       DM", 10, {53, 8, 73, 10}),
    line("|", {52, 9, 53, 10}),
    line("---------------------T", {1, 10, 23, 11}),
    line("-----------------------------", {23, 10, 52, 11}),
    line("^", {52, 10, 53, 11}),
    line("---------------------", {53, 10, 74, 11}),
    field("Konto-Nr. Auftr.", 14, {2, 11, 22, 13}),
    line("|", {22, 11, 23, 12}),
    field("Auftraggeber", 40, {23, 11, 73, 13}),
    line("|", {22, 12, 23, 13}),
    line("---------------------", {1, 13, 22, 14}),
    line("^", {22, 13, 23, 14}),
    line("----------------------", {23, 13, 45, 14}),
    line("------------------------------", {44, 13, 74, 14}),
    field("Datum", 10, {23, 14, 38, 16}),
    okButton("~O~K", {46, 15, 59, 17}),
    cancelButton("~A~bbruch", {60, 15, 73, 17}),
};

}  // namespace

// Each form is picked at compile time by the type of its data, so a new form needs its own table
// and its own specialization.
template <>
const DialogSpec& dialogSpec<InvoiceData>() {
    // The bounds give 74 columns by 21 rows. With the frame on the outermost cells, rows 1 to 19
    // are left for controls, and the buttons, ending at 20, use the last of them. The returned
    // reference stays valid because the static spec and its table both last as long as the
    // program.
    static constexpr DialogSpec spec{"Rechnungs - Formular", {3, 1, 77, 22}, invoiceControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<ReceiptData>() {
    // This one is 64 columns wide, so the rulings that end at 63 stop just before the right frame
    // in column 63.
    static constexpr DialogSpec spec{"Quittungs - Formular", {10, 1, 74, 22}, receiptControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<ParcelLabelData>() {
    // At 59 by 17 cells, the form's lowest controls end at row 16, directly above the frame. A
    // further row of fields needs a larger bottom bound here as well as new table entries.
    static constexpr DialogSpec spec{"Paketkarte", {10, 2, 69, 19}, parcelLabelControls};
    return spec;
}
template <>
const DialogSpec& dialogSpec<TransferData>() {
    // The dialog is 75 columns wide and its rulings run from 1 to 74, which fills the space
    // between the side frames exactly.
    static constexpr DialogSpec spec{"Überweisung"_cp, {1, 2, 76, 20}, transferControls};
    return spec;
}

}  // namespace dialogs

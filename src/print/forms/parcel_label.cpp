/*
 * Prints a parcel label as a character-drawn frame, with the record's texts set into fixed columns
 * of its rows. The record is copied into an array of texts whose slots the rows refer to, and
 * printForm then sends the rows in order. Each row must fill the same 57 columns between the outer
 * borders. Captions switch to smaller type in the middle of a row and must switch back before the
 * next border, or the frame no longer closes. There is no calculation and no check, so a label is
 * sent whatever the fields hold.
 */
#include "print/forms/parcel_label.h"

#include <string>

#include "print/forms/form_layout.h"

namespace forms {
namespace {

using namespace printer::notation;

// The values are plain array indexes and do not decide the printing order, which parcelSteps sets.
// A new slot goes before valueCount, which sizes the array.
enum ParcelValue : uint8_t {
    senderName,
    recipientCompany,
    senderStreet,
    recipientName,
    senderCity,
    recipientStreet,
    recipientCity,
    noteForRecipient,
    shippingMethod,
    valueCount
};

// The captions print condensed and raised or lowered: about half as wide and high, so they
// fit into the frame beside the normal-width parts of their line.
constexpr Op raisedCaption[] = {Op::letterQualityOff, Op::boldOff, Op::superscriptOn, Op::condensedOn};
// Returns to the letter quality, bold and normal width that the heading switched on. Each start
// sequence needs its own end, because raisedEnd cancels superscript and loweredEnd subscript.
constexpr Op raisedEnd[] = {Op::letterQualityOn, Op::boldOn, Op::superscriptOff, Op::condensedOff};
constexpr Op loweredCaption[] = {Op::letterQualityOff, Op::boldOff, Op::subscriptOn, Op::condensedOn};
constexpr Op loweredEnd[] = {Op::letterQualityOn, Op::boldOn, Op::subscriptOff, Op::condensedOff};

// The cutting hint and five line feeds above the frame. The captions are printed at about
// half width, so on paper their lines close the frame where the others do.
constexpr LayoutItem heading[] = {cmd(Op::printerReset), cmd(Op::unidirectionalOn),
                                  cmd(Op::condensedOff), cmd(Op::letterQualityOn),
                                  cmd(Op::boldOn),       text("Packetaufkleber ausschneiden und aufkleben.")};
// 57 columns lie between the corners. Rows with two cells divide them into 28 + 1 + 28.
constexpr LayoutItem frameTop[] = {text("┌─────────────────────────────────────────────────────────┐"_cp)};
// The 12 small characters of the caption stand in for 7 normal columns; with the 21 spaces after
// them they fill the 28-column cell.
constexpr LayoutItem senderCaption[] = {text("│"_cp), cmds(loweredCaption), text(" Absender   "), cmds(loweredEnd),
                                        text("                     │                            │"_cp)};
constexpr LayoutItem twoEmptyCells[] = {text("│                            │                            │"_cp)};
constexpr LayoutItem senderNameLine[] = {text("│  "_cp), value(senderName, 25), text(" │"_cp),
                                         text("                            │"_cp)};
// The small caption has 48 characters and takes the place of the right cell's 28 normal columns.
// Changing its length moves the right border, even if only a space is added.
constexpr LayoutItem senderStreetLine[] = {text("│  "_cp),
                                           value(senderStreet, 25),
                                           text(" │"_cp),
                                           cmds(raisedCaption),
                                           text("     Bitte frei lassen für einen Paketzettel    "_cp),
                                           cmds(raisedEnd),
                                           text("│"_cp)};
// The right cell opens an inner box here, 24 columns wide. The next three rows continue its sides
// and noteLine closes it, so these rows must stay together and in this order.
constexpr LayoutItem senderCityLine[] = {text("│  "_cp), value(senderCity, 25), text(" │"_cp),
                                         text(" ┌────────────────────────┐ │"_cp)};
constexpr LayoutItem shippingCaption[] = {
    text("│────────────────────────────┤"_cp),       text(" │"_cp),   cmds(raisedCaption),
    text("      Vermerke  über  Versandformen "_cp), cmds(raisedEnd), text("   │ │"_cp)};
constexpr LayoutItem noteCaption[] = {text("│"_cp), cmds(raisedCaption),
                                      text(" Für kurze Mitteilungen an den Empfänger        "_cp), cmds(raisedEnd),
                                      text("│ │                        │ │"_cp)};
// The shipping method has all 24 columns between the inner borders, with no space to spare on
// either side.
constexpr LayoutItem shippingLine[] = {text("│                            │ │"_cp), value(shippingMethod, 24),
                                       text("│ │"_cp)};
constexpr LayoutItem noteLine[] = {text("│  "_cp), value(noteForRecipient, 25), text(" │"_cp),
                                   text(" └────────────────────────┘ │"_cp)};
// The sender's cell closes in this row, and the recipient's company shares the line with its lower
// edge. That leaves 26 columns for the company, while the recipient's lines below have 54.
constexpr LayoutItem companyLine[] = {text("│────────────────────────────┘"_cp), value(recipientCompany, 26),
                                      text("  │"_cp)};
// Bold is off for the dots only. It has to be on again before the right border, which would
// otherwise print lighter than in the neighbouring rows.
constexpr LayoutItem writingLine[] = {text("│"_cp), cmd(Op::boldOff),
                                      text("                               ........................"), cmd(Op::boldOn),
                                      text("  │"_cp)};
constexpr LayoutItem nameLine[] = {text("│ "_cp), value(recipientName, 54), text("  │"_cp)};
constexpr LayoutItem streetLine[] = {text("│ "_cp), value(recipientStreet, 54), text("  │"_cp)};
constexpr LayoutItem streetCaption[] = {
    text("│"_cp), cmds(raisedCaption),
    text("                                                     (Straße und Hausnummer,\"Packetausgabe\")    "_cp),
    cmds(raisedEnd), text(" │"_cp)};
constexpr LayoutItem emptyRow[] = {text("│                                                         │"_cp)};
constexpr LayoutItem cityLine[] = {text("│ "_cp), value(recipientCity, 54), text("  │"_cp)};
constexpr LayoutItem cityWritingLine[] = {text("│"_cp), cmd(Op::boldOff),
                                          text("  .........................    ........................"),
                                          cmd(Op::boldOn), text("  │"_cp)};
// 72 small characters stand in for 42 normal columns, and the 15 spaces after them complete the
// 57.
constexpr LayoutItem postcodeCaption[] = {
    text("│"_cp), cmds(raisedCaption),
    text("    Postleitzahl bitte besonders groß angeben!       (Bestimmungsort)   "_cp), cmds(raisedEnd),
    text("               │"_cp)};
constexpr LayoutItem cardCaption[] = {text("│"_cp), cmds(loweredCaption),
                                      text("    Paketkarten Aufkleber  A6,KL,17g                          ZAK 7.0   "),
                                      cmds(loweredEnd), text("               │"_cp)};
constexpr LayoutItem frameBottom[] = {text("└─────────────────────────────────────────────────────────┘"_cp)};

// A gap inside the frame needs a row with borders, such as twoEmptyCells or emptyRow; emptyLines
// would feed paper without drawing the sides. The row writingLine is used three times, around the
// recipient's name and street.
constexpr FormStep parcelSteps[] = {
    {0, heading},          {5, frameTop},      {0, senderCaption},   {0, twoEmptyCells},   {0, senderNameLine},
    {0, senderStreetLine}, {0, twoEmptyCells}, {0, senderCityLine},  {0, shippingCaption}, {0, noteCaption},
    {0, shippingLine},     {0, noteLine},      {0, twoEmptyCells},   {0, companyLine},     {0, writingLine},
    {0, nameLine},         {0, writingLine},   {0, streetLine},      {0, writingLine},     {0, streetCaption},
    {0, emptyRow},         {0, cityLine},      {0, cityWritingLine}, {0, postcodeCaption}, {0, cardCaption},
    {0, frameBottom},
};
constexpr FormSection parcelSections[] = {parcelSteps};
// The heading's one-way printing, which keeps the vertical lines of successive rows aligned, ends
// here. The form feed stays last so that the page is ejected after all modes are set.
constexpr Op parcelClosing[] = {Op::condensedOn, Op::letterQualityOff, Op::boldOff, Op::bidirectionalOn, Op::formFeed};
constexpr FormLayout parcelLayout{parcelSections, parcelClosing};

}  // namespace

// Each slot that a row names is filled here; one left out would stay an empty string and print as
// a blank field, with no error.
void printParcelLabel(printer::PrintJob& job, const records::ParcelLabelData& parcel) {
    std::string values[valueCount];
    values[senderName] = parcel.senderName.str();
    values[recipientCompany] = parcel.recipientCompany.str();
    values[senderStreet] = parcel.senderStreet.str();
    values[recipientName] = parcel.recipientName.str();
    values[senderCity] = parcel.senderCity.str();
    values[recipientStreet] = parcel.recipientStreet.str();
    values[recipientCity] = parcel.recipientCity.str();
    values[noteForRecipient] = parcel.noteForRecipient.str();
    values[shippingMethod] = parcel.shippingMethod.str();
    printForm(job, parcelLayout, values);
}

}  // namespace forms

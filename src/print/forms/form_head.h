/*
 * Holds constant tables of lines and steps that a form lists among its sections and printForm
 * sends in order. A value item carries just a number, the index into an array of strings that
 * fillHeadValues and then the form itself fill before printing. Printer modes set in one line stay
 * on for the lines after it, so the sections depend on their order: the seller's box resets the
 * printer, a title turns expanded print on and the buyer's window turns it off.
 */
#pragma once
// The parts the invoice and the receipt share: the head with the seller's box and the
// envelope window round the buyer's address, and the signature block.
#include <cstdint>
#include <span>
#include <string>

#include "print/forms/form_layout.h"

namespace forms::head {

using namespace printer::notation;

// Value numbers both forms fill the same way; each form's own values follow.
enum HeadValue : uint8_t {
    // These numbers are indexes into the values array. The layouts and fillHeadValues both use the
    // names, so the order can change freely as long as firstFormValue stays last.
    sellerName,
    sellerStreet,
    sellerCity,
    buyerName,
    buyerStreet,
    buyerCity,
    formDate,
    // Not a value but the first free index: a form starts its own enum here, and a new head value
    // above moves the form's values along with it.
    firstFormValue
};

// The reset comes before the other commands because it would undo them. Bold and letter quality
// then hold for the box and the title, until the window's caption turns them off. Text with frame
// characters or umlauts carries _cp, plain ASCII text goes without.
inline constexpr LayoutItem sellerTop[] = {
    cmd(Op::printerReset), cmd(Op::unidirectionalOn), cmd(Op::boldOn), cmd(Op::letterQualityOn),
    text("                                              ┌───────────────────────────────┐"_cp)};
inline constexpr LayoutItem sellerCaption[] = {
    text("                                              │            Absender           │"_cp)};
inline constexpr LayoutItem sellerRule[] = {
    text("                                              ├───────────────────────────────┤"_cp)};
// 2 blanks, 25 columns of value and 4 blanks make up the 31 columns between the borders. A change
// to one of them has to be balanced in the others, or the right border leaves its column.
inline constexpr LayoutItem sellerNameLine[] = {text("                                              │  "_cp),
                                                value(sellerName, 25), text("    │"_cp)};
inline constexpr LayoutItem sellerStreetLine[] = {text("                                              │  "_cp),
                                                  value(sellerStreet, 25), text("    │"_cp)};
inline constexpr LayoutItem sellerCityLine[] = {text("                                              │  "_cp),
                                                value(sellerCity, 25), text("    │"_cp)};
inline constexpr LayoutItem sellerBottom[] = {
    text("                                              └───────────────────────────────┘"_cp)};

inline constexpr FormStep sellerBox[] = {
    {0, sellerTop},        {0, sellerCaption},  {0, sellerRule},   {0, sellerNameLine},
    {0, sellerStreetLine}, {0, sellerCityLine}, {0, sellerBottom}, emptyLines(1),
};

// The title in expanded print.
inline constexpr LayoutItem invoiceTitleLine[] = {cmd(Op::expandedOn), text("                           Rechnung")};
inline constexpr LayoutItem receiptTitleLine[] = {cmd(Op::expandedOn), text("                           Quittung")};
// The title leaves expanded print on. windowTop ends it, so buyerWindow has to follow a title
// directly, or the lines in between come out expanded as well.
inline constexpr FormStep invoiceTitle[] = {{0, invoiceTitleLine}};
inline constexpr FormStep receiptTitle[] = {{0, receiptTitleLine}};

// The corners of an envelope window round the buyer's address, its caption small.
inline constexpr LayoutItem windowTop[] = {cmd(Op::expandedOff), text("    ┌─                                  ─┐"_cp)};
// Letter quality and bold go off for the small caption and stay off until buyerNameLine brings
// them back, so these two lines belong together.
inline constexpr LayoutItem windowCaption[] = {cmd(Op::letterQualityOff), cmd(Op::boldOff), cmd(Op::superscriptOn),
                                               cmd(Op::condensedOn), text("             Herrn / Frau / Firma ")};
// Undoes the caption's four commands before the name is printed. The value needs no width, since
// no border follows it on the line.
inline constexpr LayoutItem buyerNameLine[] = {cmd(Op::letterQualityOn), cmd(Op::boldOn),  cmd(Op::superscriptOff),
                                               cmd(Op::condensedOff),    text("        "), value(buyerName)};
inline constexpr LayoutItem buyerStreetLine[] = {text("        "), value(buyerStreet)};
inline constexpr LayoutItem buyerCityLine[] = {text("        "), value(buyerCity)};
inline constexpr LayoutItem windowBottom[] = {text("    └─                                  ─┘"_cp)};

// The empty lines between the address lines are steps of their own; the 0 in the others means that
// no line feeds go before the line.
inline constexpr FormStep buyerWindow[] = {
    {0, windowTop},       {0, windowCaption}, emptyLines(1),      {0, buyerNameLine}, emptyLines(1),
    {0, buyerStreetLine}, emptyLines(1),      {0, buyerCityLine}, emptyLines(1),      {0, windowBottom},
};

// The signature block, with the seller's town and the form's own date as typed (the
// receipt leaves out the ownership note and its rule).
inline constexpr LayoutItem signatureTopLine[] = {
    text("      ┌───────────────────────────────────────────────────────────────────────┐"_cp)};
inline constexpr LayoutItem ownershipLine[] = {
    text("      │ Die Ware bleibt bis zur vollständigen Bezahlung unser Eigentum .      │"_cp)};
inline constexpr LayoutItem ownershipRule[] = {
    text("      ├───────────────────────────────────────────────────────────────────────┤"_cp)};
// Reads the same value as sellerCityLine, so the town in the seller's box and the one here can't
// differ.
inline constexpr LayoutItem placeLine[] = {text("      │                                         "_cp),
                                           value(sellerCity, 25), text("     │"_cp)};
inline constexpr LayoutItem dottedLines[] = {
    text("      │  ......................                           .................   │"_cp)};
inline constexpr LayoutItem signatureCaptions[] = {
    text("      │  Stempel / Unterschrift                            Ort                │"_cp)};
inline constexpr LayoutItem dateLine[] = {text("      │                                         "_cp),
                                          value(formDate, 25), text("     │"_cp)};
inline constexpr LayoutItem dateDots[] = {
    text("      │                                                   .................   │"_cp)};
inline constexpr LayoutItem dateCaption[] = {
    text("      │                                                    Datum              │"_cp)};
inline constexpr LayoutItem signatureBottom[] = {
    text("      └───────────────────────────────────────────────────────────────────────┘"_cp)};

// The block is split into three sections so that a form can leave out ownership: the top border is
// followed either by the note and its rule or straight by signatureRest. The 2 line feeds set the
// block off from what stands above it.
inline constexpr FormStep signatureTop[] = {{2, signatureTopLine}};
inline constexpr FormStep ownership[] = {{0, ownershipLine}, {0, ownershipRule}};
inline constexpr FormStep signatureRest[] = {
    {0, placeLine}, {0, dottedLines}, {0, signatureCaptions}, {0, dateLine},
    {0, dateDots},  {0, dateCaption}, {0, signatureBottom},
};

// The head's values and the date, from either form's record.
template <class Form>
void fillHeadValues(std::span<std::string> values, const Form& form) {
    // The span has to hold at least firstFormValue strings, as its index is not checked. Any
    // record type will do that has these seven fields, each with a str().
    values[sellerName] = form.sellerName.str();
    values[sellerStreet] = form.sellerStreet.str();
    values[sellerCity] = form.sellerCity.str();
    values[buyerName] = form.buyerName.str();
    values[buyerStreet] = form.buyerStreet.str();
    values[buyerCity] = form.buyerCity.str();
    values[formDate] = form.date.str();
}

}  // namespace forms::head

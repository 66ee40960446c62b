/*
 * Prints a receipt from a constant layout and an array of texts that is filled for each call. The
 * shared head fills its part of the array, and this form's slots follow. The net and gross come
 * from the calculated figures, while the articles and the amount in words are taken from the
 * record. Figures that cannot be printed are refused before anything is sent.
 */
#include "print/forms/receipt_form.h"

#include <string>

#include "print/forms/amount_format.h"
#include "print/forms/form_head.h"

namespace forms {
namespace {

using namespace head;

// The slots begin at firstFormValue, so they do not overwrite those the head fills in the same
// array. The rows below use these numbers as well, and valueCount must remain the last entry.
enum ReceiptValue : uint8_t {
    article1 = firstFormValue,
    article2,
    amountInWords,
    vatPercent,
    netAmount,
    grossAmount,
    valueCount
};

constexpr LayoutItem tableTop[] = {
    text("      ┌─────┬─────────────────────────────────────────────────────────────────┐"_cp)};
constexpr LayoutItem tableCaption[] = {
    text("      │ Pos │                       Artikelbezeichnung                        │"_cp)};
constexpr LayoutItem tableRule[] = {
    text("      ├─────┼─────────────────────────────────────────────────────────────────┤"_cp)};
constexpr LayoutItem spacer[] = {
    text("      │     │                                                                 │"_cp)};
// 1 + 55 + 9 columns make up the 65 of the article cell. There is no amount column, because the
// receipt states its sums once, in the box below.
constexpr LayoutItem articleLine1[] = {text("      │  1  │ "_cp), value(article1, 55), text("         │"_cp)};
constexpr LayoutItem articleLine2[] = {text("      │  2  │ "_cp), value(article2, 55), text("         │"_cp)};
constexpr LayoutItem tableBottom[] = {
    text("      └─────┴─────────────────────────────────────────────────────────────────┘"_cp)};

// The blank lines above the table belong to its top edge; the rows themselves follow without feeds
// so that the borders join.
constexpr FormStep articleTable[] = {
    {5, tableTop}, {0, tableCaption}, {0, tableRule}, {0, spacer},      {0, articleLine1},
    {0, spacer},   {0, articleLine2}, {0, spacer},    {0, tableBottom},
};

constexpr LayoutItem sumTop[] = {text("      ┌────────────────────────────────────────────────┐"_cp)};
// 35 + 2 + 11 columns fill the 48 inside the box, counting on a rate of two characters.
constexpr LayoutItem sumCaption[] = {text("      │ Erhaltender Endbetrag in DM incl. "_cp), value(vatPercent, 2),
                                     text(" %   MwSt. │"_cp)};
constexpr LayoutItem sumRule[] = {text("      ├────────────────────────────────────────────────┤"_cp)};
constexpr LayoutItem wordsLine[] = {text("      │  "_cp), value(amountInWords, 45), text(" │"_cp)};
// From here the box has two cells, 25 + 1 + 22 = 48 columns, so its outer borders stay where they
// were above.
constexpr LayoutItem amountsTop[] = {text("      ├─────────────────────────┬──────────────────────┤"_cp)};
// The right cell is 5 + 10 + 7 = 22 columns. An amount longer than 10 characters is not cut and
// moves the border to the right.
constexpr LayoutItem netLine[] = {text("      │ Betrag    Netto  -->    │     "_cp), value(netAmount, amountWidth),
                                  text(" DM    │"_cp)};
constexpr LayoutItem amountsSpacer[] = {text("      │                         │                      │"_cp)};
constexpr LayoutItem grossLine[] = {text("      │ Betrag    Brutto -->    │     "_cp), value(grossAmount, amountWidth),
                                    text(" DM    │"_cp)};
constexpr LayoutItem sumBottom[] = {text("      └─────────────────────────┴──────────────────────┘"_cp)};

constexpr FormStep sumBox[] = {
    {2, sumTop},  {0, sumCaption},    {0, sumRule},   {0, wordsLine}, {0, amountsTop},
    {0, netLine}, {0, amountsSpacer}, {0, grossLine}, {0, sumBottom},
};

// No ownership note on a receipt: the signature block follows its top line directly.
constexpr FormSection receiptSections[] = {
    sellerBox, receiptTitle, buyerWindow, articleTable, sumBox, signatureTop, signatureRest,
};
// The modes are switched back before the form feed, which ends the page and must stay last.
constexpr Op receiptClosing[] = {Op::letterQualityOff, Op::boldOff, Op::bidirectionalOn, Op::formFeed};
constexpr FormLayout receiptLayout{receiptSections, receiptClosing};

}  // namespace

bool printReceipt(printer::PrintJob& job, const records::ReceiptData& receipt, const ReceiptFigures& figures) {
    // Must stay ahead of printForm: a false result promises the caller that the job is untouched.
    if (!printable(figures)) return false;
    std::string values[valueCount];
    fillHeadValues(values, receipt);
    values[article1] = receipt.article1.str();
    values[article2] = receipt.article2.str();
    // Goes out as the record holds it and is not derived from the gross amount.
    values[amountInWords] = receipt.amountInWords.str();
    values[vatPercent] = rateText(receipt.vatPercent.str(), figures.vatRate);
    // Taken from the figures because either of the two may have been missing in the record and
    // worked out from the other.
    values[netAmount] = formatAmount(figures.net);
    values[grossAmount] = formatAmount(figures.gross);
    printForm(job, receiptLayout, values);
    return true;
}

}  // namespace forms

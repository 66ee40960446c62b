/*
 * Prints an invoice by filling one array of texts and handing it to printForm together with a
 * constant layout. The enum numbers the slots of that array, and the table rows name the same
 * numbers, so both sides must change together. The figures arrive calculated and become text here,
 * which is also where they are rounded. Unprintable figures end the function before the first
 * command, so nothing of a refused invoice reaches the job.
 */
#include "print/forms/invoice_form.h"

#include <string>

#include "print/forms/amount_format.h"
#include "print/forms/form_head.h"

namespace forms {
namespace {

using namespace head;

// Numbering starts at firstFormValue because the shared head uses the same array for its own
// texts. amount1 to amount4 must stay consecutive, since they are filled by index from amount1.
// valueCount stays last: it sizes the array.
enum InvoiceValue : uint8_t {
    article1 = firstFormValue,
    article2,
    article3,
    article4,
    amount1,
    amount2,
    amount3,
    amount4,
    netAmount,
    vatAmount,
    totalAmount,
    vatPercent,
    bankName,
    recipientAccount,
    bankCode,
    valueCount
};

constexpr LayoutItem tableTop[] = {
    text("      ┌─────┬────────────────────────────────────────────────┬────────────────┐"_cp)};
constexpr LayoutItem tableCaption[] = {
    text("      │ Pos │ Artikelbezeichnung                             │  Betrag in  DM │"_cp)};
constexpr LayoutItem tableRule[] = {
    text("      ├─────┼────────────────────────────────────────────────┼────────────────┤"_cp)};
constexpr LayoutItem spacer[] = {
    text("      │     │                                                │                │"_cp)};
// The widths add up to the frame: 1 + 45 + 2 columns fill the 48 of the article cell, 2 + 10 + 4
// the 16 of the amount cell. An amount such as 10000000.00 has 11 characters and pushes the right
// border out by one.
constexpr LayoutItem articleLine1[] = {text("      │  1  │ "_cp), value(article1, 45), text("  │  "_cp),
                                       value(amount1, amountWidth), text(" DM │"_cp)};
constexpr LayoutItem articleLine2[] = {text("      │  2  │ "_cp), value(article2, 45), text("  │  "_cp),
                                       value(amount2, amountWidth), text(" DM │"_cp)};
constexpr LayoutItem articleLine3[] = {text("      │  3  │ "_cp), value(article3, 45), text("  │  "_cp),
                                       value(amount3, amountWidth), text(" DM │"_cp)};
constexpr LayoutItem articleLine4[] = {text("      │  4  │ "_cp), value(article4, 45), text("  │  "_cp),
                                       value(amount4, amountWidth), text(" DM │"_cp)};
// The position column ends here, so the rows below have a single left cell of 5 + 1 + 48 = 54
// columns.
constexpr LayoutItem articlesEnd[] = {
    text("      ├─────┴────────────────────────────────────────────────┼────────────────┤"_cp)};
constexpr LayoutItem netLine[] = {text("      │                                             Netto    │  "_cp),
                                  value(netAmount, amountWidth), text(" DM │"_cp)};
constexpr LayoutItem sumRule[] = {
    text("      ├──────────────────────────────────────────────────────┼────────────────┤"_cp)};
// 40 + 2 + 12 columns fill the 54 of the left cell, which fits a rate of two characters such as
// 14.
constexpr LayoutItem vatLine[] = {text("      │                                        "_cp), value(vatPercent, 2),
                                  text(" % MwSt.    │  "_cp), value(vatAmount, amountWidth), text(" DM │"_cp)};
constexpr LayoutItem totalLine[] = {text("      │     zu zahlender Endbetrag in DM incl. "_cp), value(vatPercent, 2),
                                    text(" % MwSt.    │  "_cp), value(totalAmount, amountWidth), text(" DM │"_cp)};
constexpr LayoutItem tableBottom[] = {
    text("      └──────────────────────────────────────────────────────┴────────────────┘"_cp)};

// Only the top edge has line feeds before it; feeds between the rows would tear gaps into the
// vertical lines.
constexpr FormStep articleTable[] = {
    {5, tableTop},     {0, tableCaption}, {0, tableRule},   {0, spacer},       {0, articleLine1},
    {0, spacer},       {0, articleLine2}, {0, spacer},      {0, articleLine3}, {0, spacer},
    {0, articleLine4}, {0, spacer},       {0, articlesEnd}, {0, netLine},      {0, sumRule},
    {0, vatLine},      {0, sumRule},      {0, totalLine},   {0, tableBottom},
};

// The seller's bank, with its captions small under dotted lines.
constexpr LayoutItem bankLine[] = {text("      "), value(bankName, 30), text("         "), value(recipientAccount, 12),
                                   text("    "),   value(bankCode, 15)};
constexpr LayoutItem bankDots[] = {
    text("      ...............................       ...............    ................")};
// Both modes stay set after this line, so a line added below would print small as well.
constexpr LayoutItem bankCaptions[] = {
    cmd(Op::letterQualityOff), cmd(Op::superscriptOn),
    text("        Bankverbindung                        Kontonummer        Bankleitzahl ")};
constexpr FormStep bankDetails[] = {{1, bankLine}, {0, bankDots}, {0, bankCaptions}};

constexpr FormSection invoiceSections[] = {
    sellerBox, invoiceTitle, buyerWindow, articleTable, signatureTop, ownership, signatureRest, bankDetails,
};
// The form feed comes last, when superscript from the bank captions is already off again.
constexpr Op invoiceClosing[] = {Op::boldOff, Op::superscriptOff, Op::bidirectionalOn, Op::formFeed};
constexpr FormLayout invoiceLayout{invoiceSections, invoiceClosing};

}  // namespace

bool printInvoice(printer::PrintJob& job, const records::InvoiceData& invoice, const records::TransferData& bank,
                  const InvoiceFigures& figures) {
    // A rate of -100, for example, would divide the total by zero.
    if (!printable(figures)) return false;
    std::string values[valueCount];
    fillHeadValues(values, invoice);
    values[article1] = invoice.article1.str();
    values[article2] = invoice.article2.str();
    values[article3] = invoice.article3.str();
    values[article4] = invoice.article4.str();
    // Index 2 lands in amount3. The texts come from the figures and not from the record, so the
    // printed amounts are the ones that were added up; an entry that was no number shows as 0.00.
    for (size_t i = 0; i < figures.amounts.size(); ++i) values[amount1 + i] = formatAmount(figures.amounts[i]);
    // A total of 114 at 14 percent gives a net of 114 / 114 * 100 = 100.00 and leaves 14.00 as
    // VAT.
    values[netAmount] = formatAmount(figures.net);
    values[vatAmount] = formatAmount(figures.vat);
    values[totalAmount] = formatAmount(figures.total);
    values[vatPercent] = rateText(invoice.vatPercent.str(), figures.vatRate);
    values[bankName] = bank.bankName.str();
    values[recipientAccount] = bank.recipientAccount.str();
    values[bankCode] = bank.bankCode.str();
    printForm(job, invoiceLayout, values);
    return true;
}

}  // namespace forms

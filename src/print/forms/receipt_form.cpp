#include "print/forms/receipt_form.h"

#include <string>

#include "print/forms/amount_format.h"
#include "print/forms/form_head.h"

namespace forms {
namespace {

using namespace head;

enum ReceiptValue : uint8_t {
    article1 = firstFormValue, article2, amountInWords, vatPercent, netAmount, grossAmount,
    valueCount
};

//       ┌─────┬─────────────────────────────────────────────────────────────────┐
//       │ Pos │                       Artikelbezeichnung                        │
//       ├─────┼─────────────────────────────────────────────────────────────────┤
//       │     │                                                                 │
//       │  1  │                                                article1         │
//       │     │                                                                 │
//       │  2  │                                                article2         │
//       │     │                                                                 │
//       └─────┴─────────────────────────────────────────────────────────────────┘
constexpr LayoutItem tableTop[] = {
    text("      \xDA\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF")};
constexpr LayoutItem tableCaption[] = {
    text("      \xB3 Pos \xB3                       Artikelbezeichnung                        \xB3")};
constexpr LayoutItem tableRule[] = {
    text("      \xC3\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem spacer[] = {
    text("      \xB3     \xB3                                                                 \xB3")};
constexpr LayoutItem articleLine1[] = {text("      \xB3  1  \xB3 "), value(article1, 55), text("         \xB3")};
constexpr LayoutItem articleLine2[] = {text("      \xB3  2  \xB3 "), value(article2, 55), text("         \xB3")};
constexpr LayoutItem tableBottom[] = {
    text("      \xC0\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9")};

constexpr FormStep articleTable[] = {
    {5, tableTop},     {0, tableCaption}, {0, tableRule},    {0, spacer},       {0, articleLine1},
    {0, spacer},       {0, articleLine2}, {0, spacer},       {0, tableBottom},
};

//       ┌────────────────────────────────────────────────┐
//       │ Erhaltender Endbetrag in DM incl. 15 %   MwSt. │
//       ├────────────────────────────────────────────────┤
//       │                                  amountInWords │
//       ├─────────────────────────┬──────────────────────┤
//       │ Betrag    Netto  -->    │         amount DM    │
//       │                         │                      │
//       │ Betrag    Brutto -->    │         amount DM    │
//       └─────────────────────────┴──────────────────────┘
constexpr LayoutItem sumTop[] = {text("      \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF")};
constexpr LayoutItem sumCaption[] = {text("      \xB3 Erhaltender Endbetrag in DM incl. "),
                                     value(vatPercent, 2), text(" %   MwSt. \xB3")};
constexpr LayoutItem sumRule[] = {text("      \xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem wordsLine[] = {text("      \xB3  "), value(amountInWords, 45), text(" \xB3")};
constexpr LayoutItem amountsTop[] = {text("      \xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4")};
constexpr LayoutItem netLine[] = {text("      \xB3 Betrag    Netto  -->    \xB3     "),
                                  value(netAmount, amountWidth), text(" DM    \xB3")};
constexpr LayoutItem amountsSpacer[] = {
    text("      \xB3                         \xB3                      \xB3")};
constexpr LayoutItem grossLine[] = {text("      \xB3 Betrag    Brutto -->    \xB3     "),
                                    value(grossAmount, amountWidth), text(" DM    \xB3")};
constexpr LayoutItem sumBottom[] = {text("      \xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9")};

constexpr FormStep sumBox[] = {
    {2, sumTop},  {0, sumCaption},    {0, sumRule},   {0, wordsLine}, {0, amountsTop},
    {0, netLine}, {0, amountsSpacer}, {0, grossLine}, {0, sumBottom},
};

// No ownership note on a receipt: the signature block follows its top line directly.
constexpr FormSection receiptSections[] = {
    sellerBox, receiptTitle, buyerWindow, articleTable, sumBox, signatureTop, signatureRest,
};
constexpr Op receiptClosing[] = {Op::letterQualityOff, Op::boldOff, Op::bidirectionalOn,
                                 Op::formFeed};
constexpr FormLayout receiptLayout{receiptSections, receiptClosing};

}  // namespace

bool printReceipt(const records::ReceiptData& receipt, const ReceiptFigures& figures) {
    if (!printable(figures)) return false;
    std::string values[valueCount];
    fillHeadValues(values, receipt);
    values[article1] = receipt.article1.str();
    values[article2] = receipt.article2.str();
    values[amountInWords] = receipt.amountInWords.str();
    values[vatPercent] = rateText(receipt.vatPercent.str(), figures.vatRate);
    values[netAmount] = formatAmount(figures.net);
    values[grossAmount] = formatAmount(figures.gross);
    printForm(receiptLayout, values);
    return true;
}

}  // namespace forms

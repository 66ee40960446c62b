/*
 * Works out the figures of a form in plain doubles; the overloads that take a record convert its
 * typed amounts and hand over to the others. Division by zero and overflow pass through as
 * infinity or NaN until printable catches them.
 */
#include "print/forms/form_calculation.h"

#include <cmath>

#include "printer/input_conversion.h"

namespace forms {

InvoiceFigures calculateInvoice(const std::array<double, 4>& amounts, double vatRate) {
    InvoiceFigures f;
    f.amounts = amounts;
    f.vatRate = vatRate;
    f.total = ((amounts[0] + amounts[1]) + amounts[2]) + amounts[3];
    // At 14 percent a total of 228 gives 228 / 114 * 100 = 200 net and 28 VAT.
    double h = vatRate + 100;
    f.net = (f.total / h) * 100;
    f.vat = f.total - f.net;
    return f;
}

InvoiceFigures calculateInvoice(const records::InvoiceData& invoice, double vatRate) {
    return calculateInvoice(
        {printer::convertAmount(invoice.amount1.str()), printer::convertAmount(invoice.amount2.str()),
         printer::convertAmount(invoice.amount3.str()), printer::convertAmount(invoice.amount4.str())},
        vatRate);
}

ReceiptFigures calculateReceipt(double vatRate, double gross, double net) {
    ReceiptFigures f{vatRate, gross, net};
    // Zero stands for a missing figure, so a net typed as 0 is also worked out from the gross.
    if (f.net == 0) {
        double h = 100 + vatRate;
        f.net = (f.gross / h) * 100;
    }
    // A net of 200 at 14 percent gives 200 / 100 * 14 = 28, so 228 gross.
    if (f.gross == 0) {
        double x = (f.net / 100) * vatRate;
        f.gross = f.net + x;
    }
    return f;
}

ReceiptFigures calculateReceipt(const records::ReceiptData& receipt, double vatRate) {
    return calculateReceipt(vatRate, printer::convertAmount(receipt.grossAmount.str()),
                            printer::convertAmount(receipt.netAmount.str()));
}

bool printable(const InvoiceFigures& f) {
    for (double a : f.amounts)
        if (!std::isfinite(a)) return false;
    return std::isfinite(f.total) && std::isfinite(f.net) && std::isfinite(f.vat);
}

bool printable(const ReceiptFigures& f) { return std::isfinite(f.gross) && std::isfinite(f.net); }

}  // namespace forms

#pragma once
// The arithmetic of the invoice and the receipt. Nothing is rounded here: amounts are
// rounded only when they are printed.
#include <array>

#include "records/records.h"

namespace forms {

struct InvoiceFigures {
    std::array<double, 4> amounts{};  // gross, VAT included
    double vatRate = 0;
    double total = 0;
    double net = 0;
    double vat = 0;
};

// total = ((a1 + a2) + a3) + a4; net = (total / (rate + 100)) * 100; vat = total - net.
InvoiceFigures calculateInvoice(const std::array<double, 4>& amounts, double vatRate);
// The record's amounts converted (a text that is no number counts as 0), then calculated
// at the rate the VAT check settled on.
InvoiceFigures calculateInvoice(const records::InvoiceData& invoice, double vatRate);

struct ReceiptFigures {
    double vatRate = 0;
    double gross = 0;
    double net = 0;
};

// A missing net comes from the gross, then a missing gross from the net; both given are
// kept as they are.
ReceiptFigures calculateReceipt(double vatRate, double gross, double net);
ReceiptFigures calculateReceipt(const records::ReceiptData& receipt, double vatRate);

// False when a figure is not a finite number (a rate of -100 divides by zero, huge amounts
// overflow): such a form is not printed at all rather than with a nonsense total.
bool printable(const InvoiceFigures& figures);
bool printable(const ReceiptFigures& figures);

}  // namespace forms

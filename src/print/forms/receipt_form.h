#pragma once
// The receipt: the head, two article lines, the amount in words, net and gross, and the
// signature block.
#include "print/forms/form_calculation.h"
#include "records/records.h"

namespace forms {

// Prints one receipt, ending with a form feed, inside an open print job. Returns false,
// having sent nothing, when the figures are not printable.
bool printReceipt(const records::ReceiptData& receipt, const ReceiptFigures& figures);

}  // namespace forms

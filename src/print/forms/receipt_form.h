#pragma once
// The receipt: the head, two article lines, the amount in words, net and gross, and the
// signature block.
#include "print/forms/form_calculation.h"
#include "printer/print_job.h"
#include "records/records.h"

namespace forms {

// Prints one receipt, ending with a form feed, into the job it is given. Returns false,
// having sent nothing, when the figures are not printable.
bool printReceipt(printer::PrintJob& job, const records::ReceiptData& receipt, const ReceiptFigures& figures);

}  // namespace forms

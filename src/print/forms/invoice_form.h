#pragma once
// The invoice: the head, the article table with net amount, VAT and total, the signature
// block and the seller's bank details.
#include "print/forms/form_calculation.h"
#include "printer/print_job.h"
#include "records/records.h"

namespace forms {

// Prints one invoice, ending with a form feed, into the job it is given. The bank details
// come from the transfer record. Returns false, having sent nothing, when the figures are
// not printable.
bool printInvoice(printer::PrintJob& job, const records::InvoiceData& invoice, const records::TransferData& bank,
                  const InvoiceFigures& figures);

}  // namespace forms

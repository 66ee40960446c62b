#pragma once
// The bank transfer slip: the record's values placed by blanks and line feeds into a bank's
// pre-printed form, in the arrangement of that form. No frame, no form feed.
#include <cstdint>

#include "printer/print_job.h"
#include "records/records.h"

namespace forms {

// Layout 1 fills the older form (11/78), layout 2 the 10/92 and the other banks' forms.
enum class TransferLayout : uint8_t { layout1 = 1, layout2 = 2 };

// Prints one slip into the job it is given, with paper-end detection off while it prints.
void printTransferSlip(printer::PrintJob& job, const records::TransferData& transfer, TransferLayout layout);

}  // namespace forms

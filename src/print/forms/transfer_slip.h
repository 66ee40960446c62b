#pragma once
// The bank transfer slip: the record's values placed by blanks and line feeds into a bank's
// pre-printed form, in the arrangement of that form. No frame, no form feed.
#include <cstdint>

#include "records/records.h"

namespace forms {

// Layout 1 fills the older form (11/78), layout 2 the 10/92 and the other banks' forms.
enum class TransferLayout : uint8_t { layout1 = 1, layout2 = 2 };

// Prints one slip inside an open print job, with paper-end detection off while it prints.
void printTransferSlip(const records::TransferData& transfer, TransferLayout layout);

}  // namespace forms

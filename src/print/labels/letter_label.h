#pragma once
// Letter address labels (89 x 36): the plain label and the one with the sender's line above
// the address. Both are nine lines per copy, so the next label starts at the same place.
#include <cstdint>

#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// Print the label of the record's styleSize into the job it is given, one per copy of
// copyCount (used up afterwards). The plain label's style sends commands once before and
// after the job; the sender label's styles send theirs inside every copy. Returns the copies
// printed in full; a styleSize without a style prints nothing.
int64_t printLetterLabel(printer::PrintJob& job, const records::LetterLabelData& label, double& copyCount);
int64_t printLetterLabelSender(printer::PrintJob& job, const records::LetterLabelSenderData& label, double& copyCount);

}  // namespace labels

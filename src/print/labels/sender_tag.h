#pragma once
// The sender tag: five small lines, condensed, the salutation raised, the city underlined.
#include <cstdint>

#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// Print the tag of the record's fontStyle into the job it is given, one per copy of
// copyCount (used up afterwards); the printer stays condensed afterwards. Returns the copies
// printed in full; a fontStyle without a style prints nothing.
int64_t printSenderTag(printer::PrintJob& job, const records::SenderTagData& tag, double& copyCount);

}  // namespace labels

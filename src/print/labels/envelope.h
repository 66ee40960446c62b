#pragma once
// Addresses printed straight onto a DIN A5/A6 envelope, without and with the sender's block
// in the top left corner; three styles each, one envelope per print command.
#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// Print one envelope of the record's fontStyle into the job it is given. True when the
// printer took it all; a fontStyle without a style prints nothing and gives false.
bool printEnvelope(printer::PrintJob& job, const records::EnvelopeData& envelope);
bool printEnvelopeSender(printer::PrintJob& job, const records::EnvelopeSenderData& envelope);

}  // namespace labels

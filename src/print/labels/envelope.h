#pragma once
// Addresses printed straight onto a DIN A5/A6 envelope, without and with the sender's block
// in the top left corner; three styles each, one envelope per print command.
#include "records/records.h"

namespace labels {

// Print one envelope of the record's fontStyle inside an open print job. True when the
// printer took it all; a fontStyle without a style prints nothing and gives false.
bool printEnvelope(const records::EnvelopeData& envelope);
bool printEnvelopeSender(const records::EnvelopeSenderData& envelope);

}  // namespace labels

#pragma once
// The sender tag: five small lines, condensed, the salutation raised, the city underlined.
#include <cstdint>

#include "records/records.h"

namespace labels {

// Print the tag of the record's fontStyle inside an open print job, one per copy of
// copyCount (used up afterwards); the printer stays condensed afterwards. Returns the copies
// printed in full; a fontStyle without a style prints nothing.
int64_t printSenderTag(const records::SenderTagData& tag, double& copyCount);

}  // namespace labels

#pragma once
// The two music-cassette inlays (89 x 48 and 112 x 93) in their five styles each.
#include <cstdint>

#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// Print the inlay of the record's styleSize into the job it is given: the style's commands
// before the first copy, one inlay per copy of copyCount (used up afterwards), the style's
// commands after the last. Returns the copies printed in full; a styleSize without a style
// prints nothing.
int64_t printCassetteInlay1(printer::PrintJob& job, const records::CassetteInlay1Data& inlay, double& copyCount);
int64_t printCassetteInlay2(printer::PrintJob& job, const records::CassetteInlay2Data& inlay, double& copyCount);

}  // namespace labels
